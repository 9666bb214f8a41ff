/*
 * Keeps a copy of the sound setting that the listener refreshes, so playing an effect needs no
 * settings lookup.
 */
#include "Source/Framework/Core/Audio/EffectController.h"

#include <functional>
#include <utility>

namespace TovelGames::Framework::Core::Audio {

using Services::Settings::SettingsType;

EffectController::EffectController(std::shared_ptr<Settings> settings)
    : settings_(std::move(settings)), player_(EffectPlayer::NewPlayer()) {
  // Reading comes before registering: if it throws, no listener holding this is left behind in the
  // settings.
  ReadSetting();
  listener_ = std::make_shared<const std::function<void()>>([this] { ReadSetting(); });
  settings_->AddSettingsListener(SettingsType::SFX, listener_);
}

EffectController::~EffectController() { Destroy(); }

void EffectController::ReadSetting() { isSfxOn_ = settings_->GetSettingBool(SettingsType::SFX); }

void EffectController::PlayEffect(std::string_view effect) {
  if (!isSfxOn_) return;
  if (EffectPlayer* player = player_.Get()) player->PlayEffect(effect);
}

void EffectController::Destroy() {
  // An empty listener_ marks the work as done, so the destructor can follow an explicit Destroy.
  if (!listener_) return;
  settings_->RemoveSettingsListener(SettingsType::SFX, listener_);
  listener_.reset();
}

}  // namespace TovelGames::Framework::Core::Audio
