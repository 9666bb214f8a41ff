#pragma once
// The sound-effects service with sound switched off: for runs that need one registered and hear nothing.

#include <string_view>

#include "Source/Framework/Core/Audio/IAudio.h"
#include "Source/Framework/Core/Services/AbstractService.h"

namespace TovelGames::Framework::Core::Audio::Testing {

class SilentAudio final : public AbstractService, public IAudio {
 public:
  void PlayEffect(std::string_view, float, float, bool) override {}
  bool IsMuted() override { return true; }
  void ToggleAudio() override {}
};

}  // namespace TovelGames::Framework::Core::Audio::Testing
