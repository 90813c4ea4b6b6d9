// The sound of an exported video: sample k belongs to time k / SoundRate after the first
// frame, the last second fades out, and the lossless file keeps 24-bit samples.
#pragma once

#include <cstddef>
#include <cstdint>

namespace capture {

constexpr int SoundRate = 48000;

// Sound frames before video frame `frame` at `fps`: those of the times before it starts.
constexpr std::int64_t SoundFramesBefore(std::int64_t frame, int fps) { return frame * SoundRate / fps; }

// Scales stereo frames [first, first + count) of a track of `total` frames so that the last
// second (or the whole of a shorter track) falls linearly towards silence: frame k keeps
// (total - k) / fade of its level, fade = min(SoundRate, total).
void FadeOutEnd(float* stereo, std::size_t count, std::int64_t first, std::int64_t total);

// A sample of full scale 1 as 24 bits, rounded to nearest and clamped, in the top 24 bits
// of 32 as the lossless encoder takes and the decoder gives them back.
std::int32_t ToPcm24(float sample);

}  // namespace capture
