/*
 * Resamples a clip by stepping a fractional read position through its frames, which carries over
 * from one MixInto call to the next. The constructor turns unusable input into a finished voice,
 * so the mixing code can rely on a clip with at least one frame.
 */
#include "Engine/Audio/MixerVoice.h"

#include <cmath>
#include <utility>

namespace stavo {
namespace {

bool IsPositive(float value) { return std::isfinite(value) && value > 0; }

}  // namespace

MixerVoice::MixerVoice(std::shared_ptr<const AudioClip> clip, float volume, float pitch, int outputRate)
    : clip_(std::move(clip)) {
  if (!clip_ || clip_->FrameCount() == 0 || clip_->sampleRate <= 0 || outputRate <= 0 || !IsPositive(volume) ||
      !IsPositive(pitch)) {
    clip_.reset();
    return;
  }
  volume_ = volume;
  // A 22050 Hz clip at pitch 1 into a 44100 Hz output steps 0.5, so each clip frame spans two
  // output frames.
  step_ = static_cast<double>(clip_->sampleRate) * pitch / outputRate;
  finished_ = false;
}

float MixerVoice::SampleAt(std::size_t frame, int channel) const {
  const int source = clip_->channels == 1 ? 0 : channel;
  return clip_->samples[frame * static_cast<std::size_t>(clip_->channels) + static_cast<std::size_t>(source)];
}

void MixerVoice::MixInto(std::span<float> stereo) {
  if (finished_) return;
  const auto frames = static_cast<double>(clip_->FrameCount());
  const std::size_t last = clip_->FrameCount() - 1;
  for (std::size_t out = 0; out + 1 < stereo.size() && position_ < frames; out += 2) {
    const auto frame = static_cast<std::size_t>(position_);
    // The last frame has no successor and blends with itself.
    const std::size_t next = frame < last ? frame + 1 : last;
    const auto fraction = static_cast<float>(position_ - static_cast<double>(frame));
    for (int channel = 0; channel < 2; ++channel) {
      const float from = SampleAt(frame, channel);
      const float to = SampleAt(next, channel);
      // At position 2.25, samples 100 and 200 give 125 before the volume.
      stereo[out + static_cast<std::size_t>(channel)] += (from + (to - from) * fraction) * volume_;
    }
    position_ += step_;
  }
  if (position_ >= frames) {
    finished_ = true;
    clip_.reset();  // the mixer may keep the voice until its next pass; the clip need not wait
  }
}

}  // namespace stavo
