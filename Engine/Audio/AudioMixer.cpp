/*
 * Passes voices from Start to the audio thread through started_ and arriving_, then sums, prunes
 * and clips them in Mix. Only started_ is shared, so mixing itself runs without the lock.
 */
#include "Engine/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace stavo {

AudioMixer::AudioMixer(int outputRate) : outputRate_(outputRate) {
  started_.reserve(kMaxVoices);
  arriving_.reserve(kMaxVoices);
  voices_.reserve(kMaxVoices + 1);
}

void AudioMixer::Start(std::shared_ptr<const AudioClip> clip, float volume, float pitch) {
  MixerVoice voice(std::move(clip), volume, pitch, outputRate_);
  // A voice that is silent from birth is dropped here, or it could push out a playing one.
  if (voice.Finished()) return;
  std::lock_guard lock(handOverMutex_);
  started_.push_back(std::move(voice));
}

// Swapping keeps both vectors' storage, so the audio thread allocates nothing here once warmed up.
void AudioMixer::TakeStartedVoices() {
  {
    std::lock_guard lock(handOverMutex_);
    if (started_.empty()) return;
    started_.swap(arriving_);
  }
  for (MixerVoice& voice : arriving_) {
    if (voices_.size() == kMaxVoices) voices_.erase(voices_.begin());
    voices_.push_back(std::move(voice));
  }
  // Must be empty before the next swap, or old voices would return to started_.
  arriving_.clear();
}

void AudioMixer::Mix(std::span<std::int16_t> interleavedStereo) {
  TakeStartedVoices();
  // Summing in float keeps overlaps from wrapping: 30000 + 30000 reaches 60000 and is clipped to
  // 32767 below.
  sum_.assign(interleavedStereo.size(), 0.0f);
  for (MixerVoice& voice : voices_) voice.MixInto(sum_);
  std::erase_if(voices_, [](const MixerVoice& voice) { return voice.Finished(); });
  std::transform(sum_.begin(), sum_.end(), interleavedStereo.begin(), [](float sample) {
    return static_cast<std::int16_t>(std::lrint(std::clamp(sample, -32768.0f, 32767.0f)));
  });
}

}  // namespace stavo
