#pragma once
// Keeps a list of what was played instead of making any sound: the latest kCapacity sounds, so that a
// long headless run does not grow without bound.

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "Engine/Audio/AudioBackend.h"

namespace stavo {

struct PlayedSound {
  std::string clip;
  double time = 0;
  std::string source;

  bool operator==(const PlayedSound&) const = default;
};

class RecordingAudioBackend final : public AudioBackend {
 public:
  static constexpr std::size_t kCapacity = 4096;

  void Play(const OneShot& sound) override;

  // In the order played, oldest first.
  std::vector<PlayedSound> Played() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::deque<PlayedSound> played_;
};

}  // namespace stavo
