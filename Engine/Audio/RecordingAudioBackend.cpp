/*
 * Logs each sound under a mutex, dropping the oldest entry once full.
 */
#include "Engine/Audio/RecordingAudioBackend.h"

namespace stavo {

void RecordingAudioBackend::Play(const OneShot& sound) {
  std::lock_guard lock(mutex_);
  if (played_.size() == kCapacity) played_.pop_front();
  // Copies the name instead of the clip, so the log does not keep sample data alive.
  played_.push_back({sound.clip ? sound.clip->name : std::string(), sound.time, sound.source});
}

std::vector<PlayedSound> RecordingAudioBackend::Played() const {
  std::lock_guard lock(mutex_);
  return {played_.begin(), played_.end()};
}

void RecordingAudioBackend::Clear() {
  std::lock_guard lock(mutex_);
  played_.clear();
}

}  // namespace stavo
