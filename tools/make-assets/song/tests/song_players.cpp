#include "tools/make-assets/song/tests/song_players.h"

#include <xmp.h>

#include <cstdint>
#include <libopenmpt/libopenmpt.hpp>
#include <libopenmpt/libopenmpt_ext.hpp>
#include <memory>
#include <ostream>
#include <stdexcept>

#include "platform/music/song.h"

namespace test {

namespace {

constexpr int WatchRate = 44100;
constexpr std::size_t WatchBlock = WatchRate / 1000;

// libopenmpt puts the format's left and right channels a quarter of the way in from each
// side and scales that by its separation; libxmp puts them at the sides and scales by its
// mix. The same placement is half the number in libxmp.
constexpr int XmpMixPercent = music::StereoSeparationPercent / 2;

std::unique_ptr<openmpt::module_ext> OpenmptModule(const std::string& song) {
  static std::ostream quiet(nullptr);
  auto module = std::make_unique<openmpt::module_ext>(song.data(), song.size(), quiet);
  module->set_render_param(openmpt::module::RENDER_STEREOSEPARATION_PERCENT, music::StereoSeparationPercent);
  return module;
}

std::vector<OrderChange> OpenmptOrders(const std::string& song, double seconds) {
  const auto module = OpenmptModule(song);
  module->set_repeat_count(-1);
  std::vector<OrderChange> changes;
  std::vector<float> left(WatchBlock), right(WatchBlock);
  std::size_t frames = 0;
  int order = module->get_current_order();
  while (double(frames) / WatchRate < seconds) {
    const std::size_t got = module->read(WatchRate, WatchBlock, left.data(), right.data());
    if (got == 0) break;
    frames += got;
    if (module->get_current_order() != order) {
      order = module->get_current_order();
      // The new row began within the block just played.
      changes.push_back({double(frames - got) / WatchRate, order});
    }
  }
  return changes;
}

Stereo OpenmptPass(const std::string& song, int rate, int channel) {
  const auto module = OpenmptModule(song);
  module->set_repeat_count(0);
  auto* interactive =
      static_cast<openmpt::ext::interactive*>(module->get_interface(openmpt::ext::interactive_id));
  if (channel >= 0) {
    for (int c = 0; c < module->get_num_channels(); ++c)
      interactive->set_channel_mute_status(c, c != channel);
  }
  Stereo stereo;
  constexpr std::size_t Frames = 4096;
  float block[Frames * 2];
  while (const std::size_t got = module->read_interleaved_stereo(rate, Frames, block)) {
    stereo.insert(stereo.end(), block, block + got * 2);
  }
  return stereo;
}

// A libxmp player with the song loaded and started, freed with it.
struct XmpPlayer {
  xmp_context context = xmp_create_context();

  XmpPlayer(const std::string& song, int rate) {
    if (xmp_load_module_from_memory(context, song.data(), long(song.size())) != 0) {
      xmp_free_context(context);
      throw std::runtime_error("libxmp does not load the song");
    }
    xmp_start_player(context, rate, 0);
    xmp_set_player(context, XMP_PLAYER_MIX, XmpMixPercent);
  }
  ~XmpPlayer() {
    xmp_end_player(context);
    xmp_release_module(context);
    xmp_free_context(context);
  }
  XmpPlayer(const XmpPlayer&) = delete;
  XmpPlayer& operator=(const XmpPlayer&) = delete;
};

// libxmp plays a frame (one tick of the song) at a time; the change is noted at the frame
// that begins the new position.
std::vector<OrderChange> XmpOrders(const std::string& song, double seconds) {
  XmpPlayer player(song, WatchRate);
  std::vector<OrderChange> changes;
  std::size_t frames = 0;
  int order = 0;
  xmp_frame_info info;
  while (double(frames) / WatchRate < seconds && xmp_play_frame(player.context) == 0) {
    xmp_get_frame_info(player.context, &info);
    if (info.pos != order) {
      order = info.pos;
      changes.push_back({double(frames) / WatchRate, order});
    }
    frames += std::size_t(info.buffer_size) / (2 * sizeof(std::int16_t));
  }
  return changes;
}

Stereo XmpPass(const std::string& song, int rate, int channel) {
  XmpPlayer player(song, rate);
  if (channel >= 0) {
    for (int c = 0; c < XMP_MAX_CHANNELS; ++c) xmp_channel_mute(player.context, c, c != channel);
  }
  Stereo stereo;
  std::int16_t block[4096 * 2];
  // Loop count 1: the pass ends where the song would begin again.
  while (xmp_play_buffer(player.context, block, int(sizeof block), 1) == 0) {
    for (const std::int16_t value : block) stereo.push_back(float(value) / 32768.0f);
  }
  return stereo;
}

}  // namespace

const SongPlayer SongPlayers[2] = {
    {"libopenmpt", OpenmptOrders, OpenmptPass},
    {"libxmp", XmpOrders, XmpPass},
};

}  // namespace test
