/*
 * Reads a finished video file back through FFmpeg's libraries so that tests can compare it with
 * what they expect. One pass takes the facts from the stream headers and packet times without
 * decoding; the other decodes the packets into frame hashes, sound samples and, on request,
 * pixels. The passes share no state: each opens the file anew through the same small owner, which
 * closes it on return. Trouble with opening or decoding becomes a failed expectation rather than
 * an exception, so a caller may get an empty or partial result back.
 */
#include "tools/capture/tests/video_reader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
}

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "display/frame_hash.h"

namespace capture_test {

namespace {

// A failed open leaves `format` null, and callers must test for that before using it. Closing a
// null context does nothing, so the destructor needs no test. A copy would close the same context
// twice.
struct Input {
  AVFormatContext* format = nullptr;
  explicit Input(const std::string& path) {
    EXPECT_EQ(avformat_open_input(&format, path.c_str(), nullptr, nullptr), 0) << path;
    if (format != nullptr) {
      EXPECT_GE(avformat_find_stream_info(format, nullptr), 0) << path;
    }
  }
  ~Input() { avformat_close_input(&format); }
};

}  // namespace

FileFacts ProbeVideo(const std::string& path) {
  FileFacts facts;
  Input input(path);
  if (input.format == nullptr) return facts;
  facts.container = input.format->iformat->name;
  // These three lists run parallel to the file's streams. A null in `of` marks a stream that is
  // not reported, and the extreme starting values let the first packet set both ends.
  std::vector<StreamFacts*> of(input.format->nb_streams, nullptr);
  std::vector<std::int64_t> first(input.format->nb_streams, INT64_MAX);
  std::vector<std::int64_t> end(input.format->nb_streams, INT64_MIN);
  for (unsigned i = 0; i < input.format->nb_streams; ++i) {
    const AVCodecParameters* p = input.format->streams[i]->codecpar;
    StreamFacts* s = nullptr;
    // Only the first video and the first sound stream are described; later ones of either kind
    // stay null in `of`, so their packets are not counted.
    if (p->codec_type == AVMEDIA_TYPE_VIDEO && !facts.hasVideo) {
      facts.hasVideo = true;
      s = &facts.video;
      s->width = p->width;
      s->height = p->height;
      s->pixelFormat = av_get_pix_fmt_name(AVPixelFormat(p->format));
      s->colourMatrix = av_color_space_name(p->color_space);
      s->fps = av_q2d(input.format->streams[i]->avg_frame_rate);
      const AVRational aspect = input.format->streams[i]->sample_aspect_ratio;
      s->pixelAspect = std::to_string(aspect.num) + ":" + std::to_string(aspect.den);
    } else if (p->codec_type == AVMEDIA_TYPE_AUDIO && !facts.hasSound) {
      facts.hasSound = true;
      s = &facts.sound;
      s->sampleRate = p->sample_rate;
      s->channels = p->ch_layout.nb_channels;
    }
    if (s != nullptr) {
      s->codec = avcodec_get_name(p->codec_id);
      s->isDefault = (input.format->streams[i]->disposition & AV_DISPOSITION_DEFAULT) != 0;
    }
    of[i] = s;
  }
  AVPacket* packet = av_packet_alloc();
  while (av_read_frame(input.format, packet) >= 0) {
    const unsigned i = unsigned(packet->stream_index);
    if (of[i] != nullptr) {
      // Packets can arrive out of display order, so the smallest start and the largest end are
      // kept, not those of the first and last packet.
      ++of[i]->packets;
      first[i] = std::min(first[i], packet->pts);
      end[i] = std::max(end[i], packet->pts + packet->duration);
    }
    av_packet_unref(packet);
  }
  av_packet_free(&packet);
  for (unsigned i = 0; i < input.format->nb_streams; ++i) {
    // Without packets the extreme starting values would overflow in the subtraction. A start
    // before zero counts as zero: from -1024 to 48000 in units of 1/48000 is 1 second, while from
    // 4800 to 48000 is 0.9.
    if (of[i] != nullptr && of[i]->packets > 0)
      of[i]->seconds =
          double(end[i] - std::max<std::int64_t>(first[i], 0)) * av_q2d(input.format->streams[i]->time_base);
  }
  return facts;
}

Decoded DecodeVideo(const std::string& path, bool keepPixels) {
  Decoded decoded;
  Input input(path);
  if (input.format == nullptr) return decoded;
  std::vector<AVCodecContext*> decoders(input.format->nb_streams, nullptr);
  for (unsigned i = 0; i < input.format->nb_streams; ++i) {
    const AVCodecParameters* p = input.format->streams[i]->codecpar;
    const AVCodec* codec = avcodec_find_decoder(p->codec_id);
    if (codec == nullptr) continue;
    decoders[i] = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(decoders[i], p);
    // Zero lets the library choose the number of threads; it has to be set before the decoder
    // opens.
    decoders[i]->thread_count = 0;
    EXPECT_EQ(avcodec_open2(decoders[i], codec, nullptr), 0);
  }
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  // Takes out each frame the decoder has ready, until it wants more input or has ended. Running it
  // after every packet keeps room for the next one.
  auto take = [&](AVCodecContext* decoder) {
    while (avcodec_receive_frame(decoder, frame) == 0) {
      if (decoder->codec_type == AVMEDIA_TYPE_VIDEO) {
        EXPECT_EQ(frame->format, AV_PIX_FMT_0RGB32)
            << "decoded as " << av_get_pix_fmt_name(AVPixelFormat(frame->format));
        IDirectDrawSurface7 view;
        view.width = std::uint16_t(frame->width);
        view.height = std::uint16_t(frame->height);
        view.pitch = frame->linesize[0];
        view.bits = frame->data[0];
        decoded.frameHashes.push_back(display::FrameHash(view));
        if (keepPixels) {
          std::vector<std::uint32_t> pixels(std::size_t(frame->width) * frame->height);
          // Copied row by row because a decoded row may be padded beyond its visible width, while
          // the kept pixels are packed.
          for (int y = 0; y < frame->height; ++y) {
            std::memcpy(pixels.data() + std::size_t(y) * frame->width,
                        frame->data[0] + std::ptrdiff_t(y) * frame->linesize[0],
                        std::size_t(frame->width) * 4);
          }
          decoded.frames.push_back(std::move(pixels));
        }
      } else {
        EXPECT_EQ(frame->format, AV_SAMPLE_FMT_S32);
        const auto* samples = reinterpret_cast<const std::int32_t*>(frame->data[0]);
        // The samples are interleaved, all channels in the first plane, so 1024 stereo samples add
        // 2048 values.
        decoded.sound.insert(decoded.sound.end(), samples,
                             samples + std::ptrdiff_t(frame->nb_samples) * frame->ch_layout.nb_channels);
      }
      av_frame_unref(frame);
    }
  };
  while (av_read_frame(input.format, packet) >= 0) {
    AVCodecContext* decoder = decoders[unsigned(packet->stream_index)];
    if (decoder != nullptr) {
      EXPECT_EQ(avcodec_send_packet(decoder, packet), 0);
      take(decoder);
    }
    av_packet_unref(packet);
  }
  // A null packet tells the decoder that the input has ended, and it then gives up the frames it
  // still holds for reordering or threading. Without this step the last frames would be missing.
  for (AVCodecContext*& decoder : decoders) {
    if (decoder == nullptr) continue;
    avcodec_send_packet(decoder, nullptr);
    take(decoder);
    avcodec_free_context(&decoder);
  }
  av_frame_free(&frame);
  av_packet_free(&packet);
  return decoded;
}

}  // namespace capture_test
