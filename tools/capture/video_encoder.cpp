#include "tools/capture/video_encoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "display/worker_pool.h"
#include "tools/capture/frame_conversion.h"
#include "tools/capture/frame_slots.h"
#include "tools/capture/ordered_worker.h"
#include "tools/capture/video_sound.h"
#include "tools/capture/x264_limits.h"

namespace capture {

namespace {

// Sound frames per encoder frame for an encoder that takes any number.
constexpr int AnySoundFrameSize = 4096;

// Frames on their way: one being copied in, one with the encoder, and one more for each
// conversion thread, so that none of them waits for a frame to work on.
int FramesInFlight(int conversionThreads) { return conversionThreads + 3; }

// Threads that scale and convert frames: a frame takes one of them several times as long
// as x264's fastest presets need for it, and they wait, using no processor, while the
// encoder is the slower. A third of the cores, up to 6, and no more than keep the frames in
// flight (each a drawn frame and an encoder frame of `frameBytes`) within FlightBytes: at
// 3840x2160, 3 threads, which keep x264's medium preset busy.
constexpr std::int64_t FlightBytes = 88 << 20;
int ConversionThreads(const VideoFormat& format, std::int64_t frameBytes) {
  const int cores = int(std::thread::hardware_concurrency());
  const std::int64_t slotBytes = std::int64_t(format.drawnWidth) * format.drawnHeight * 4 + frameBytes;
  const int fitting = int(std::min<std::int64_t>(6, FlightBytes / slotBytes - FramesInFlight(0)));
  return std::clamp(std::min(cores / 3, fitting), 1, 6);
}

void Check(int result, const std::string& what) {
  if (result >= 0) return;
  char reason[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(result, reason, sizeof reason);
  throw std::runtime_error(what + ": " + reason);
}

template <typename T>
T* Made(T* made, const std::string& what) {
  if (made == nullptr) throw std::runtime_error(what + ": out of memory");
  return made;
}

// The encoder's float sample format, planar or not: the mix is converted to it.
AVSampleFormat FloatSamples(const AVCodec* codec) {
  for (const AVSampleFormat* each = codec->sample_fmts; each && *each != AV_SAMPLE_FMT_NONE; ++each) {
    if (*each == AV_SAMPLE_FMT_FLTP || *each == AV_SAMPLE_FMT_FLT) return *each;
  }
  throw std::runtime_error(std::string("the ") + codec->name + " encoder takes no float samples");
}

const AVCodec* Encoder(const char* name) {
  const AVCodec* codec = avcodec_find_encoder_by_name(name);
  if (codec == nullptr) throw std::runtime_error(std::string("FFmpeg has no ") + name + " encoder");
  return codec;
}

}  // namespace

struct VideoEncoder::Files {
  // One encoder and the stream it feeds.
  struct Track {
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    std::int64_t next = 0;  // pts of the next frame, in the codec's time base
  };

  VideoFormat format;
  AVFormatContext* output = nullptr;
  bool opened = false;  // the file, once avio has it
  Track video;
  Track sound;
  // The muxer, which both encoding threads write to. It puts the packets in order of their
  // time whichever thread sends them first, so the file is the same either way.
  std::mutex writing;
  std::unique_ptr<FrameSlots> slots;
  // One for each conversion thread, used by that thread only.
  std::vector<std::unique_ptr<FrameConversion>> conversions;
  std::unique_ptr<display::WorkerPool> converting;
  // Encode in order, while the caller draws the next frames: the video and the sound each
  // on a thread of its own, so that x264 never waits for the sound encoder. From the moment
  // they start, each track is its thread's own.
  std::unique_ptr<OrderedWorker> encoding;
  std::unique_ptr<OrderedWorker> soundEncoding;
  SwrContext* toPlanar = nullptr;   // the sound thread's
  std::vector<float> pendingSound;  // the sound thread's: interleaved, not yet a whole encoder frame

  ~Files() {
    // The encoding thread first: its frame may still wait for a conversion thread.
    encoding.reset();
    soundEncoding.reset();
    converting.reset();
    for (Track* track : {&video, &sound}) {
      avcodec_free_context(&track->codec);
      av_frame_free(&track->frame);
      av_packet_free(&track->packet);
    }
    swr_free(&toPlanar);
    if (opened) avio_closep(&output->pb);
    avformat_free_context(output);
  }

  void OpenTrack(Track* track, const std::string& what, AVDictionary** options) {
    if (output->oformat->flags & AVFMT_GLOBALHEADER) track->codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(track->codec, track->codec->codec, options), "cannot open the " + what + " encoder");
    track->stream = Made(avformat_new_stream(output, nullptr), what + " stream");
    Check(avcodec_parameters_from_context(track->stream->codecpar, track->codec), what + " stream");
    track->stream->time_base = track->codec->time_base;
    // Players pick the track marked default; Matroska's are not marked unless asked.
    track->stream->disposition = AV_DISPOSITION_DEFAULT;
  }

  void OpenVideo() {
    const VideoCodec codec = format.container->video;
    AVCodecContext* c = video.codec =
        Made(avcodec_alloc_context3(Encoder(EncoderName(codec))), "video encoder");
    c->width = format.width;
    c->height = format.height;
    c->time_base = AVRational{1, format.fps};
    c->framerate = AVRational{format.fps, 1};
    c->sample_aspect_ratio = AVRational{1, 1};
    c->thread_count = 0;  // as many as the machine has
    AVDictionary* options = nullptr;
    if (codec == VideoCodec::ffv1) {
      c->pix_fmt = FramePixels;
      c->level = 3;  // the version of FFV1 that codes slices in parallel
    } else {
      c->pix_fmt = AV_PIX_FMT_YUV420P;
      c->color_primaries = AVCOL_PRI_BT709;
      c->color_trc = AVCOL_TRC_BT709;
      c->colorspace = AVCOL_SPC_BT709;
      c->color_range = AVCOL_RANGE_MPEG;
    }
    if (codec == VideoCodec::h264) {
      av_dict_set(&options, "crf", std::to_string(format.crf).c_str(), 0);
      av_dict_set(&options, "preset", format.preset.c_str(), 0);
      const X264Limits limits = X264LimitsFor(format.width, format.height, format.preset);
      if (limits.threads > 0) c->thread_count = limits.threads;
      if (limits.lookahead >= 0)
        av_dict_set(&options, "x264-params", ("rc-lookahead=" + std::to_string(limits.lookahead)).c_str(), 0);
    } else if (codec == VideoCodec::vp9) {
      // Constant quality, about what CRF 18 gives in H.264, at libvpx's speed for files
      // rather than its slowest, with rows coded in parallel.
      c->bit_rate = 0;
      av_dict_set(&options, "crf", "24", 0);
      av_dict_set(&options, "deadline", "good", 0);
      av_dict_set(&options, "cpu-used", "4", 0);
      av_dict_set(&options, "row-mt", "1", 0);
    }
    OpenTrack(&video, "video", &options);
    video.packet = Made(av_packet_alloc(), "packet");
    av_dict_free(&options);
    video.stream->avg_frame_rate = c->framerate;
    // The display aspect, which Matroska records only from the stream's own pixel aspect.
    video.stream->sample_aspect_ratio = c->sample_aspect_ratio;
  }

  void StartConversions() {
    const int frameBytes = av_image_get_buffer_size(video.codec->pix_fmt, format.width, format.height, 1);
    const int threads = ConversionThreads(format, frameBytes);
    slots = std::make_unique<FrameSlots>(FramesInFlight(threads), format.drawnWidth, format.drawnHeight,
                                         format.width, format.height, video.codec->pix_fmt);
    for (int thread = 0; thread < threads; ++thread) {
      conversions.push_back(std::make_unique<FrameConversion>(
          format.drawnWidth, format.drawnHeight, format.width, format.height, video.codec->pix_fmt));
    }
    converting = std::make_unique<display::WorkerPool>(threads);
  }

  void OpenSound() {
    const bool lossless = format.container->lossless;
    AVCodecContext* c = sound.codec =
        Made(avcodec_alloc_context3(Encoder(EncoderName(format.container->sound))), "sound");
    const AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    Check(av_channel_layout_copy(&c->ch_layout, &stereo), "sound layout");
    c->sample_rate = SoundRate;
    c->time_base = AVRational{1, SoundRate};
    if (lossless) {
      c->sample_fmt = AV_SAMPLE_FMT_S32;
      c->bits_per_raw_sample = 24;
    } else {
      c->sample_fmt = FloatSamples(c->codec);
      c->bit_rate = 256000;
    }
    OpenTrack(&sound, "sound", nullptr);
    sound.frame = Made(av_frame_alloc(), "sound frame");
    sound.packet = Made(av_packet_alloc(), "packet");
    if (c->frame_size <= 0) c->frame_size = AnySoundFrameSize;
    if (!lossless) {
      Check(swr_alloc_set_opts2(&toPlanar, &c->ch_layout, c->sample_fmt, SoundRate, &c->ch_layout,
                                AV_SAMPLE_FMT_FLT, SoundRate, 0, nullptr),
            "sound conversion");
      Check(swr_init(toPlanar), "sound conversion");
    }
  }

  // Sends one frame (null: the end) and writes every packet that comes out.
  void Encode(Track* track, AVFrame* frame) {
    AVPacket* packet = track->packet;
    Check(avcodec_send_frame(track->codec, frame), "encoding");
    while (true) {
      const int got = avcodec_receive_packet(track->codec, packet);
      if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return;
      Check(got, "encoding");
      av_packet_rescale_ts(packet, track->codec->time_base, track->stream->time_base);
      packet->stream_index = track->stream->index;
      const std::lock_guard lock(writing);
      Check(av_interleaved_write_frame(output, packet), "writing");
    }
  }

  // One encoder frame of `frames` sound frames from the front of pendingSound.
  void EncodeSound(int frames) {
    AVFrame* frame = sound.frame;
    av_frame_unref(frame);
    frame->format = sound.codec->sample_fmt;
    frame->nb_samples = frames;
    frame->sample_rate = SoundRate;
    Check(av_channel_layout_copy(&frame->ch_layout, &sound.codec->ch_layout), "sound frame");
    Check(av_frame_get_buffer(frame, 0), "sound frame");
    const float* from = pendingSound.data();
    if (format.container->lossless) {
      auto* into = reinterpret_cast<std::int32_t*>(frame->data[0]);
      for (int i = 0; i < 2 * frames; ++i) into[i] = ToPcm24(from[i]);
    } else {
      const auto* in = reinterpret_cast<const std::uint8_t*>(from);
      Check(swr_convert(toPlanar, frame->data, frames, &in, frames), "sound conversion");
    }
    frame->pts = sound.next;
    sound.next += frames;
    Encode(&sound, frame);
    pendingSound.erase(pendingSound.begin(), pendingSound.begin() + 2 * std::ptrdiff_t(frames));
  }
};

VideoEncoder::VideoEncoder(const std::string& path, const VideoFormat& format) : files_(new Files) {
  av_log_set_level(AV_LOG_ERROR);  // FFmpeg's own reports of what it chose stay quiet
  Files& f = *files_;
  f.format = format;
  Check(avformat_alloc_output_context2(&f.output, nullptr, format.container->muxer, path.c_str()),
        "output format");
  // The same export gives the same bytes: without this the muxer stamps each file with an
  // identifier of its own and the time it was written.
  if (format.container->stampsEachFile) f.output->flags |= AVFMT_FLAG_BITEXACT;
  f.OpenVideo();
  if (format.sound) f.OpenSound();
  Check(avio_open(&f.output->pb, path.c_str(), AVIO_FLAG_WRITE), "cannot write " + path);
  f.opened = true;
  AVDictionary* options = nullptr;
  // The index first, so a player can start before the whole file has arrived.
  if (format.container->indexFirst) av_dict_set(&options, "movflags", "+faststart", 0);
  const int written = avformat_write_header(f.output, &options);
  av_dict_free(&options);
  Check(written, "cannot write " + path);
  f.StartConversions();
  // Room for every frame in flight, and for the sound of as many: the frames are what holds
  // the caller back.
  const std::size_t inFlight = std::size_t(FramesInFlight(f.converting->Threads()));
  f.encoding = std::make_unique<OrderedWorker>(inFlight);
  if (format.sound) f.soundEncoding = std::make_unique<OrderedWorker>(inFlight);
}

VideoEncoder::~VideoEncoder() = default;

void VideoEncoder::AddFrame(const std::uint8_t* pixels, std::int32_t pitch) {
  Files& f = *files_;
  FrameSlots::Lease slot = f.slots->Take();
  const std::size_t row = std::size_t(f.format.drawnWidth) * 4;
  auto* drawn = reinterpret_cast<std::uint8_t*>(slot->drawn.data());
  for (int y = 0; y < f.format.drawnHeight; ++y)
    std::memcpy(drawn + y * row, pixels + std::ptrdiff_t(y) * pitch, row);
  slot->frame->pts = f.video.next++;
  f.converting->Post([&f, slot, drawn, row](int thread) {
    try {
      f.conversions[std::size_t(thread)]->Convert(drawn, std::int32_t(row), slot->frame);
      slot->FinishConversion(false);
    } catch (...) {
      slot->FinishConversion(true);
    }
  });
  f.encoding->Post([&f, slot] {
    slot->AwaitConversion();
    f.Encode(&f.video, slot->frame);
  });
}

void VideoEncoder::AddSound(const float* stereo, std::size_t frames) {
  Files& f = *files_;
  f.soundEncoding->Post([&f, samples = std::vector<float>(stereo, stereo + 2 * frames)] {
    f.pendingSound.insert(f.pendingSound.end(), samples.begin(), samples.end());
    const int size = f.sound.codec->frame_size;
    while (f.pendingSound.size() >= 2 * std::size_t(size)) f.EncodeSound(size);
  });
}

void VideoEncoder::Finish() {
  Files& f = *files_;
  f.encoding->Drain();
  if (f.format.sound) {
    f.soundEncoding->Drain();
    if (!f.pendingSound.empty()) f.EncodeSound(int(f.pendingSound.size() / 2));
    f.Encode(&f.sound, nullptr);
  }
  f.Encode(&f.video, nullptr);
  Check(av_write_trailer(f.output), "finishing the file");
  f.opened = false;
  Check(avio_closep(&f.output->pb), "finishing the file");
}

}  // namespace capture
