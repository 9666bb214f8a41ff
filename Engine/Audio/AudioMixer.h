#pragma once
// Mixes overlapping one-shot voices into interleaved 16-bit stereo for an output device. Start hands a
// voice over from any thread under a lock held only to append it; Mix runs on the device's audio thread,
// takes what was handed over under the same brief lock, adds every voice and clips the sum to the 16-bit
// range. At most kMaxVoices play at once: a voice started beyond that replaces the oldest. The mixer must
// outlive the device that calls Mix.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/MixerVoice.h"

namespace stavo {

class AudioMixer {
 public:
  static constexpr std::size_t kMaxVoices = 32;

  explicit AudioMixer(int outputRate);
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // Any thread.
  void Start(std::shared_ptr<const AudioClip> clip, float volume, float pitch);
  // The audio thread: fills `interleavedStereo` (an even number of samples) with the mix.
  void Mix(std::span<std::int16_t> interleavedStereo);
  // The audio thread's view: the voices still playing after the last Mix.
  std::size_t PlayingVoices() const { return voices_.size(); }

 private:
  void TakeStartedVoices();

  const int outputRate_;
  std::mutex handOverMutex_;
  std::vector<MixerVoice> started_;  // guarded by handOverMutex_
  // The audio thread's own.
  std::vector<MixerVoice> arriving_;
  std::vector<MixerVoice> voices_;
  std::vector<float> sum_;
};

}  // namespace stavo
