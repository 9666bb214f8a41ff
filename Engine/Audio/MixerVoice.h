#pragma once
// One playing one-shot: its clip read from the start at the clip's rate × pitch against the output's
// (linearly interpolated), scaled by its volume and added into stereo frames until the clip ends. A mono
// clip plays on both channels. A voice without a clip, with a volume that is not a positive number, or
// with a pitch that is not a positive number is silent and ends at once (a zero pitch would never end).
// Owned and used by one thread at a time: the mixer's audio thread once handed over.

#include <memory>
#include <span>

#include "Engine/Audio/AudioClip.h"

namespace stavo {

class MixerVoice {
 public:
  MixerVoice(std::shared_ptr<const AudioClip> clip, float volume, float pitch, int outputRate);

  // Adds the voice into interleaved stereo frames (left, right, left, …) in 16-bit sample units; the
  // frames after the clip's end get nothing.
  void MixInto(std::span<float> stereo);
  bool Finished() const { return finished_; }

 private:
  float SampleAt(std::size_t frame, int channel) const;

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 0;
  double step_ = 0;  // clip frames per output frame
  double position_ = 0;
  bool finished_ = true;
};

}  // namespace stavo
