#pragma once
// Plays the game's short sound effects by name, unless the player switched them off.

#include <string_view>

#include "Source/Framework/Core/Services/IService.h"

namespace TovelGames::Framework::Core::Audio {

class IAudio : public virtual IService {
 public:
  // Volume, pitch and loop are not used: every effect plays once at the source's settings.
  virtual void PlayEffect(std::string_view effect, float volume, float pitch, bool isLoop) = 0;
  void PlayEffect(std::string_view effect) { PlayEffect(effect, 1, 1, false); }
  virtual bool IsMuted() = 0;
  virtual void ToggleAudio() = 0;
};

}  // namespace TovelGames::Framework::Core::Audio
