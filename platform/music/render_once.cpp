/*
 * Decodes one pass of a song file into memory, block by block, without touching the layer's shared
 * state.
 */
#include <cstddef>

#include "platform/music/headless.h"
#include "platform/music/song.h"

namespace music {

std::optional<RenderedSong> RenderSongOnce(const char* file, int rate) {
  auto decoder = LoadDecoder(file).decoder;
  if (!decoder || rate <= 0) return std::nullopt;
  RenderedSong song;
  song.channels = decoder->get_num_channels();
  song.durationSeconds = decoder->get_duration_seconds();
  decoder->set_repeat_count(0);
  constexpr std::size_t Frames = 4096;
  float block[Frames * 2];
  // Reading 0 frames ends the pass; a block may come back short, so only got frames are kept.
  while (const std::size_t got = decoder->read_interleaved_stereo(rate, Frames, block)) {
    song.stereo.insert(song.stereo.end(), block, block + got * 2);
  }
  return song;
}

}  // namespace music
