// The module-music calls that the intro makes: one audio device, songs loaded from files,
// each played from its start and looped for as long as it plays. Every call accepts a
// null song and then does nothing; calls report TRUE or FALSE.
#pragma once

#include "platform/win32/win32.h"

struct FMUSIC_MODULE;  // a loaded song

// Notes the window that owns the sound. Always succeeds.
signed char FSOUND_SetHWND(HWND window);

// Opens the audio device in stereo at mixRate. FALSE when there is no device; every song
// then stays silent. The mixer needs no software channels or flags of its own.
signed char FSOUND_Init(int mixRate, int maxSoftwareChannels, unsigned int flags);

// Stops every song and closes the device. Loaded songs stay loaded.
void FSOUND_Close();

// Null when there is no song: quietly for a missing file; for a file that is there but
// gives no song (not a regular file, over 64 MiB, not a module the decoder plays) after
// one line on standard error naming the file and the reason.
FMUSIC_MODULE* FMUSIC_LoadSong(const char* name);
signed char FMUSIC_FreeSong(FMUSIC_MODULE* song);

// Plays from the start, looping; FALSE when no device is open.
signed char FMUSIC_PlaySong(FMUSIC_MODULE* song);
signed char FMUSIC_StopSong(FMUSIC_MODULE* song);

// volume is a percentage of the song's own level: 100 plays it as it is, 0 is silent.
signed char FMUSIC_SetMasterVolume(FMUSIC_MODULE* song, int volume);
