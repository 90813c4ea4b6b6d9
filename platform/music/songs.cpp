// Loading, playing and freeing songs. A song is only changed under the audio lock while
// the device could be mixing it.
#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/files/program_name.h"
#include "platform/music/music.h"
#include "platform/music/song.h"
#include "platform/music/state.h"
#include "platform/music/stop_fade.h"

using music::State;
using music::UnderAudioLock;

namespace {

void RemoveFromPlaying(FMUSIC_MODULE* song) { std::erase(State().playing, song); }

}  // namespace

FMUSIC_MODULE* FMUSIC_LoadSong(const char* name) {
  music::LoadedDecoder loaded = music::LoadDecoder(name);
  if (!loaded.decoder) {
    // A song that is not there is the quiet case; one that is there but cannot play is
    // worth a line, as the program then runs silent.
    if (!loaded.missing) {
      std::fprintf(stderr, "%s: cannot play the song \"%s\": %s\n", files::ProgramName(), name,
                   loaded.reason.c_str());
    }
    return nullptr;
  }
  loaded.decoder->set_repeat_count(-1);  // loop for ever
  auto* song = new FMUSIC_MODULE;
  song->decoder = std::move(loaded.decoder);
  return song;
}

signed char FMUSIC_FreeSong(FMUSIC_MODULE* song) {
  if (song == nullptr) return FALSE;
  music::FinishStopFades();
  UnderAudioLock([song] { RemoveFromPlaying(song); });
  delete song;
  return TRUE;
}

signed char FMUSIC_PlaySong(FMUSIC_MODULE* song) {
  if (song == nullptr || State().device == 0) return FALSE;
  UnderAudioLock([song] {
    song->decoder->set_position_seconds(0.0);
    song->stopping = false;
    RemoveFromPlaying(song);
    State().playing.push_back(song);
  });
  return TRUE;
}

signed char FMUSIC_StopSong(FMUSIC_MODULE* song) {
  if (song == nullptr || State().device == 0) return FALSE;
  // Returns at once; the mixer fades the song out and then drops it.
  UnderAudioLock([song] {
    if (std::find(State().playing.begin(), State().playing.end(), song) != State().playing.end())
      music::StartStopFade(song, State().mixRate);
  });
  return TRUE;
}

signed char FMUSIC_SetMasterVolume(FMUSIC_MODULE* song, int volume) {
  if (song == nullptr) return FALSE;
  const float gain = float(std::max(volume, 0)) / 100.0f;
  UnderAudioLock([song, gain] { song->gain = gain; });
  return TRUE;
}
