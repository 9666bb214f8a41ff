#pragma once
// The named clips of the sound effects, from the "AudioData" asset.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Audio/AudioClip.h"

namespace TovelGames::Framework::Core::Audio {

struct AudioInfo {
  std::string effect;
  // The clip's asset name.
  std::string clipName;

  // The clip, read and decoded on the first ask, as a start plays no effect before its first screen is
  // drawn; none when the asset names a clip that does not load. Main thread, with the engine running.
  std::shared_ptr<const stavo::AudioClip> Clip() const;

 private:
  mutable std::optional<std::shared_ptr<const stavo::AudioClip>> clip_;
};

class AudioData {
 public:
  std::vector<AudioInfo> info;

  // The running engine's "AudioData" text asset: {"info": [{"effect": name, "clip": clip asset}, ...]}.
  // A missing or unreadable asset gives no entries; the console gets the reason.
  static AudioData Load();

  // The clip of the first entry of the effect, after picking a random variant where the effect has
  // them; none for "NEW_PIECE" and for effects without an entry.
  std::shared_ptr<const stavo::AudioClip> GetEffectClip(std::string_view effect) const;
};

}  // namespace TovelGames::Framework::Core::Audio
