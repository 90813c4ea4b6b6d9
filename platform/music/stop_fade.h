// A stopped song fades to silence over about 10 ms instead of being cut off mid-wave,
// which would click. The fade runs in the mixer; stopping only starts it.
#pragma once

#include <cstddef>

struct FMUSIC_MODULE;

namespace music {

constexpr int StopFadesPerSecond = 100;  // a fade of 10 ms

// Under the audio lock: the song fades out from the mixer's next frame on.
void StartStopFade(FMUSIC_MODULE* song, int mixRate);

// In the mixer: scales the frames just decoded for a stopping song along its fade and
// returns how many of them still sound; the song is silent once that is less than frames.
std::size_t ApplyStopFade(FMUSIC_MODULE* song, float* stereo, std::size_t frames);

// Whether a song that is playing is still fading out.
bool AnyFading();

}  // namespace music
