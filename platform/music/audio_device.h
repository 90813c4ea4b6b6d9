// What the music layer asks of the audio device below it: SDL's audio on the desktop,
// WebAudio in a browser. One implementation is linked; FSOUND_Init and FSOUND_Close
// (state.cpp) keep the layer's record of it, and none of it is called when headless.
#pragma once

#include <cstdint>

namespace music {

// The device plays float stereo, interleaved, and asks for this many frames at a time;
// the mixer's work buffer holds as many.
constexpr int AudioChannels = 2;
extern const int AudioFramesPerBuffer;

// Opens a device at `mixRate`, not yet asking for sound; its id, or 0 when there is none.
std::uint32_t OpenAudioDevice(int mixRate);
// From now on the device takes each buffer from MixPlaying (state.h).
void StartAudioDevice(std::uint32_t device);
// Returns once the device has taken its last buffer.
void CloseAudioDevice(std::uint32_t device);

// Hold off and let go the device's requests for sound; only called while a device is open.
void LockAudio();
void UnlockAudio();

// Waits until every fade that has begun has been mixed, so that closing the device or
// freeing a song does not cut a fade short. Bounded, in case the device has stalled.
void FinishStopFades();

}  // namespace music
