#pragma once

#include <functional>

#include "Base/Event.h"
#include "Source/Framework/Core/Services/IService.h"
#include "Source/Framework/Services/GamingServices/StavoGamingServiceState.h"

namespace TovelGames::Framework::Services::GamingServices {

// The start of the gaming-services core, shared by the service and the object doing the work.
class IStavoGamingServiceOperations {
 public:
  using OnComplete = std::function<void(StavoGamingServiceState)>;
  // Raised with the working object as sender.
  using InitializationEvent = sys::Event<const void* /*sender*/>;

  virtual ~IStavoGamingServiceOperations() = default;
  virtual StavoGamingServiceState State() const = 0;
  // onComplete runs at once when the core is up, else at every later success or failure; never in
  // sunset phase 2.
  virtual void Initialize(OnComplete onComplete) = 0;
  virtual void Initialize() = 0;
  virtual InitializationEvent& OnInitializationSuccess() = 0;
  virtual InitializationEvent& OnInitializationFailed() = 0;
};

class IStavoGamingService : public virtual Core::IService, public virtual IStavoGamingServiceOperations {};

}  // namespace TovelGames::Framework::Services::GamingServices
