#pragma once
// Plays sound effects while the player's sound setting is on, following every change of it.

#include <memory>
#include <string_view>

#include "Engine/Scene/Ref.h"
#include "Game/Shell/Settings/ISettings.h"
#include "Game/Shell/Settings/SettingsType.h"
#include "Source/Framework/Core/Audio/EffectPlayer.h"

namespace TovelGames::Framework::Core::Audio {

class EffectController {
 public:
  using Settings = Services::Settings::ISettings<Services::Settings::SettingsType>;

  // Creates the player, reads the sound setting (its error when there is none propagates) and
  // listens to it.
  explicit EffectController(std::shared_ptr<Settings> settings);
  EffectController(const EffectController&) = delete;
  EffectController& operator=(const EffectController&) = delete;
  ~EffectController();

  void PlayEffect(std::string_view effect);
  // Stops listening to the settings; later calls do nothing more.
  void Destroy();

 private:
  void ReadSetting();

  std::shared_ptr<Settings> settings_;
  stavo::Ref<EffectPlayer> player_;
  bool isSfxOn_ = true;
  Services::Settings::SettingsListener listener_;
};

}  // namespace TovelGames::Framework::Core::Audio
