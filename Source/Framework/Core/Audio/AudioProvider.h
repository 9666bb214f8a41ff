/*
 * Couples the IAudio interface to an EffectController that needs the settings service. That
 * dependency is offered through DependencySlots, and must be resolved before Start uses it.
 */
#pragma once
// The sound-effect service: effects play through a controller made when the service starts.

#include <memory>
#include <string_view>
#include <vector>

#include "Source/Framework/Core/Audio/EffectController.h"
#include "Source/Framework/Core/Audio/IAudio.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceDependency.h"

namespace TovelGames::Framework::Core::Audio {

class AudioProvider final : public AbstractService, public IAudio {
 public:
  AudioProvider() = default;

  using IAudio::PlayEffect;
  // This override would hide the one-argument PlayEffect of IAudio without the using declaration
  // above it.
  void PlayEffect(std::string_view effect, float volume, float pitch, bool isLoop) override;
  // Not implemented: throw sys::NotImplementedException.
  bool IsMuted() override;
  void ToggleAudio() override;

  void Start() override;
  void Destroy() override;
  // The slot points at a member, so it is valid only while this service lives.
  std::vector<ServiceDependencySlot*> DependencySlots() override { return {&settings_}; }

 private:
  ServiceDependency<EffectController::Settings> settings_;
  std::unique_ptr<EffectController> sfx_;
};

}  // namespace TovelGames::Framework::Core::Audio
