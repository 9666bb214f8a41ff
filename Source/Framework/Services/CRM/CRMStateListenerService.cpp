#include "Source/Framework/Services/CRM/CRMStateListenerService.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Base/Exception.h"
#include "Base/TypeName.h"
#include "Source/Framework/Core/Services/ServiceUtils.h"
#include "Source/Framework/Services/CRM/CRMService.h"

namespace TovelGames::Framework::Services::CRM {

CRMStateListenerService::Controller::Controller(std::weak_ptr<CRMStateListenerService> serviceListener,
                                                std::string sourceType)
    : _logger(&Core::Logging::Logger::Factory::Create<Controller>()),
      _serviceListener(std::move(serviceListener)),
      _sourceType(std::move(sourceType)) {}

void CRMStateListenerService::Controller::Switch(bool enabled) const {
  const std::shared_ptr<CRMStateListenerService> listener = _serviceListener.lock();
  if (!listener) return;
  ServiceState* state = listener->Find(_sourceType);
  if (state == nullptr) return;
  _logger->Debug(_sourceType + (enabled ? " is enabled" : " is disabled"));
  state->IsEnabled = enabled;
}

CRMStateListenerService::Controller CRMStateListenerService::RegisterSourceType(const std::string& sourceType,
                                                                                std::function<void()> completer) {
  if (Find(sourceType) == nullptr) {
    logger().Debug("Registered Source type is " + sourceType);
    Source.push_back(std::make_shared<ServiceState>(ServiceState{sourceType, false, std::move(completer)}));
  }
  return Controller(weak_from_this(), sourceType);
}

void CRMStateListenerService::UnregisterSourceType(const std::string& sourceType) {
  const auto found = std::find_if(Source.begin(), Source.end(),
                                  [&](const std::shared_ptr<ServiceState>& state) { return state->SourceType == sourceType; });
  if (found == Source.end()) return;
  logger().Debug("Unregistered Source type is " + sourceType);
  Source.erase(found);
}

void CRMStateListenerService::Awake() {
  if (_pauseListener) return;
  _pauseListener = [weak = weak_from_this()](bool paused) {
    if (const auto self = weak.lock()) self->OnPauseStateChanged(paused);
  };
  Core::SceneAttachment::AddPauseListener(_pauseListener);
}

void CRMStateListenerService::Dispose() {
  if (!_pauseListener) return;
  Core::SceneAttachment::RemovePauseListener(_pauseListener);
  _pauseListener = nullptr;
}

CRMStateListenerService::ServiceState* CRMStateListenerService::Find(const std::string& sourceType) {
  for (const std::shared_ptr<ServiceState>& state : Source) {
    if (state->SourceType == sourceType) return state.get();
  }
  return nullptr;
}

void CRMStateListenerService::OnPauseStateChanged(bool paused) {
  if (Source.empty()) return;
  std::size_t disabled = 0;
  std::vector<std::string> sourceTypes;
  for (const std::shared_ptr<ServiceState>& state : Source) {
    if (!state->IsEnabled) ++disabled;
    sourceTypes.push_back(state->SourceType);
  }
  if (disabled > 0 || paused) {
    std::string joined;
    for (const std::string& type : sourceTypes) joined += (joined.empty() ? "" : ", ") + type;
    logger().Debug(std::string("Either application just went to Pause state or a Deep Link Progress is ") +
                       "already in progress. Paused={0} for {1}",
                   paused ? "True" : "False", joined);
    return;
  }
  logger().Debug("The game is resuming");
  if (!_crmService) {
    // A CRM service that cannot start must not end the resume for the other pause listeners: the
    // request fails like a failed redemption.
    try {
      _crmService = Core::ServiceUtils::LoadDependency<ICRMService, CRMService>();
    } catch (...) {
      const std::exception_ptr error = std::current_exception();
      logger().Error("The CRM service could not be loaded to redeem the gifts: " + sys::ExceptionMessage(error), error);
      RunCompleters();
      return;
    }
  }
  const Core::Logging::Logger* log = &logger();
  const std::weak_ptr<CRMStateListenerService> weak = weak_from_this();
  _crmService->RedeemGift(
      [log, weak] {
        log->Debug("The purchase granted is successful");
        if (const auto self = weak.lock()) self->RunCompleters();
      },
      [log, weak] {
        log->Debug("The purchase granted is failed");
        if (const auto self = weak.lock()) self->RunCompleters();
      },
      std::move(sourceTypes));
}

void CRMStateListenerService::RunCompleters() const {
  const std::vector<std::shared_ptr<ServiceState>> registrations = Source;
  for (const std::shared_ptr<ServiceState>& state : registrations) {
    if (state->Completer) state->Completer();
  }
}

}  // namespace TovelGames::Framework::Services::CRM
