/*
 * Service front that forwards the gaming-services calls to one working object, so state, events
 * and subscribed callbacks live there. Awake has to run before a failed start can schedule a
 * retry.
 */
#pragma once

#include <memory>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/GamingServices/IStavoGamingService.h"
#include "Source/Framework/Services/GamingServices/StavoGamingServiceInternal.h"

namespace TovelGames::Framework::Services::GamingServices {

class StavoGamingService final : public Core::AbstractService, public IStavoGamingService {
 public:
  StavoGamingService();

  // Loads the task scheduler (the default one when none is registered) and validates.
  void Awake() override;

  StavoGamingServiceState State() const override { return _internal->State(); }
  void Initialize(OnComplete onComplete) override { _internal->Initialize(std::move(onComplete)); }
  void Initialize() override { _internal->Initialize(); }
  InitializationEvent& OnInitializationSuccess() override { return _internal->OnInitializationSuccess(); }
  InitializationEvent& OnInitializationFailed() override { return _internal->OnInitializationFailed(); }

 private:
  // Pending start and retry tasks hold only weak pointers to this object, so they do nothing once
  // its last owner is gone.
  std::shared_ptr<StavoGamingServiceInternal> _internal;
};

}  // namespace TovelGames::Framework::Services::GamingServices
