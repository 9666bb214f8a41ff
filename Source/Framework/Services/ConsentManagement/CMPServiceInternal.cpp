#include "Source/Framework/Services/ConsentManagement/CMPServiceInternal.h"

#include <exception>
#include <string>
#include <utility>

#include "Base/Exception.h"
#include "Source/Framework/Core/Errors/TVCoreErrors.h"
#include "Source/Framework/Core/Errors/TVExceptionHelper.h"
#include "Source/Framework/Core/Tasks/FrameControlledTaskManager.h"
#include "Source/Framework/Core/Threading/TaskExtension.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetActivation.h"
#include "Source/Framework/Services/ConsentManagement/Adapters/MockAdapter.h"
#include "Source/Framework/Services/ConsentManagement/Adapters/UsercentricsAdapter.h"
#include "Source/Framework/Services/ConsentManagement/CMPServiceConsts.h"
#include "Source/Framework/Services/ConsentManagement/FeaturesCache.h"
#include "Source/Framework/Services/ConsentManagement/TCFStringRetryTask.h"

namespace TovelGames::Framework::Services::ConsentManagement {

namespace {

std::shared_ptr<ICMPAdapter> AdapterOfThisRun() {
  if (Compliance::SunsetActivation::IsPhase2()) return std::make_shared<MockAdapter>();
  return std::make_shared<UsercentricsAdapter>();
}

[[noreturn]] void ThrowNotValidated(std::string_view detail) {
  throw Core::TVExceptionHelper::CreateException(Core::TVCoreErrors::ParametersNullOrCannotBeValidated,
                                                 &typeid(CMPServiceInternal), {std::string(detail)});
}

}  // namespace

CMPServiceInternal::CMPServiceInternal() : CMPServiceInternal(AdapterOfThisRun()) {}

CMPServiceInternal::CMPServiceInternal(std::shared_ptr<ICMPAdapter> adapter)
    : adapter_(std::move(adapter)), logger_(Core::Logging::Logger::Factory::Create<CMPServiceInternal>()) {
  if (!adapter_) throw sys::ArgumentNullException("adapter");
}

// The adapter can outlive this object (answers in flight hold it).
CMPServiceInternal::~CMPServiceInternal() {
  if (cacheWriter_) adapter_->OnUpdateFeaturesAvailability().Unsubscribe(*cacheWriter_);
}

void CMPServiceInternal::SetPersistencyService(std::shared_ptr<Persistence::IPersistencyService> persistencyService) {
  persistencyService_ = std::move(persistencyService);
  // Validate reports a missing service.
  if (persistencyService_) adapter_->SetPersistencyService(persistencyService_);
}

void CMPServiceInternal::Validate() {
  std::string message;
  const Core::Context empty;
  if (!adapter_->TrySetOptions(context_ ? *context_ : empty, message)) {
    logger_.Error("Cannot validate CMP Adapter: " + message);
    ThrowNotValidated("CMPServiceInternal");
  }
  if (!persistencyService_) ThrowNotValidated("IPersistencyService");
}

bool CMPServiceInternal::IsConsentCollected() const {
  return persistencyService_ && persistencyService_->GetBool(CMPServiceConsts::PersistencyConsentCollected, false);
}

void CMPServiceInternal::Initialize(Completion onComplete) {
  if (adapter_->IsInitialized()) {
    logger_.Debug("CMP Adapter is initialized already.");
    if (onComplete) onComplete(true);
    return;
  }
  if (pendingInitialization_) {
    Core::TaskExtension::ContinueOnMainThread<bool>(
        pendingInitialization_->GetTask(), logger_,
        [adapter = adapter_, onComplete = std::move(onComplete)](const sys::Task<bool>&, bool) {
          if (onComplete) onComplete(adapter->IsInitialized());
        });
    return;
  }
  pendingInitialization_.emplace();
  // Once: a failed start may be retried.
  if (!cacheWriter_) {
    cacheWriter_ = adapter_->OnUpdateFeaturesAvailability().Subscribe(
        [this](const ICMPAdapter*, const UpdateFeaturesEventArgs& args) { WriteCache(args.Availability); });
  }
  adapter_->Initialize([weak = weak_from_this(), onComplete = std::move(onComplete)](bool success) {
    if (auto self = weak.lock()) {
      if (auto pending = std::exchange(self->pendingInitialization_, std::nullopt)) pending->TrySetResult(success);
    }
    if (onComplete) onComplete(success);
  });
}

bool CMPServiceInternal::WhenInitialized(Completion callback) {
  if (adapter_->IsInitialized()) {
    if (callback) callback(true);
    return true;
  }
  adapter_->OnInitialized().SubscribeOnce([callback = std::move(callback)](const ICMPAdapter*, bool success) {
    if (callback) callback(success);
  });
  return false;
}

void CMPServiceInternal::ShowConsentDialog(Action onDismiss, Action onFailToShow) {
  adapter_->ShowConsentDialog(std::move(onDismiss), std::move(onFailToShow));
}

void CMPServiceInternal::ShowSettingsDialog(Action onDismiss, Action onFailedToShow) {
  adapter_->ShowSettingsDialog(std::move(onDismiss), std::move(onFailedToShow));
}

void CMPServiceInternal::GetTCFString(TCFStringReceived onReceived) {
  adapter_->GetTCFString(
      [persistencyService = persistencyService_, onReceived = std::move(onReceived)](const std::optional<std::string>& tcString) {
        if (tcString && !tcString->empty() && persistencyService) {
          persistencyService->SetString(CMPServiceConsts::PersistencyTCFStringCache, *tcString, true);
        }
        if (onReceived) onReceived(tcString);
      });
}

std::optional<std::string> CMPServiceInternal::GetTCFStringCache() {
  if (!persistencyService_) return std::nullopt;
  return persistencyService_->GetString(CMPServiceConsts::PersistencyTCFStringCache, std::nullopt);
}

void CMPServiceInternal::CheckTCFStringExists(Completion onComplete, bool allowRetryOnce) {
  if (!adapter_->Supports()) {
    if (onComplete) onComplete(false);
    return;
  }
  if (const auto cached = GetTCFStringCache(); cached && !cached->empty()) {
    if (onComplete) onComplete(true);
    return;
  }
  GetTCFString([weak = weak_from_this(), onComplete = std::move(onComplete),
                allowRetryOnce](const std::optional<std::string>& tcString) {
    const auto self = weak.lock();
    if (tcString) {
      if (self) self->logger_.Debug("TCF String received: {0}", *tcString);
      if (onComplete) onComplete(true);
      return;
    }
    if (!self) {
      if (onComplete) onComplete(false);
      return;
    }
    self->logger_.Error("Cannot get TCF String. AllowRetry={0}", allowRetryOnce);
    if (!allowRetryOnce) {
      if (onComplete) onComplete(false);
      return;
    }
    self->RetryLater(onComplete);
  });
}

void CMPServiceInternal::RetryLater(Completion onComplete) {
  const auto manager = Core::FrameControlledTaskManager::GlobalInstance();
  if (!manager) {
    // No frame loop to retry on.
    logger_.Error("Cannot retry getting the TCF string: no frame-controlled task manager runs.");
    if (onComplete) onComplete(false);
    return;
  }
  logger_.Debug("Retrying to get TCF string via late running task.");
  manager->Push(std::make_shared<TCFStringRetryTask>(std::static_pointer_cast<ICMPBase>(shared_from_this()),
                                                     std::move(onComplete), CMPServiceConsts::MaxTCFStringRetryCount),
                "CheckTCFStringExists");
}

std::optional<FeatureAvailabilityData> CMPServiceInternal::GetFeatureAvailabilityData() {
  if (Compliance::SunsetActivation::IsPhase2()) return std::nullopt;
  FeatureAvailabilityData data;
  if (adapter_->TryGetConsent(data)) return data;
  return ReadCache();
}

void CMPServiceInternal::WriteCache(const FeatureAvailabilityData& data) {
  if (!persistencyService_) return;
  try {
    persistencyService_->SetString(CMPServiceConsts::PersistencyFeaturesCache, FeaturesCache::Write(data), true);
  } catch (...) {
    const std::exception_ptr exception = std::current_exception();
    logger_.Error(sys::ExceptionMessage(exception), exception);
  }
}

std::optional<FeatureAvailabilityData> CMPServiceInternal::ReadCache() {
  if (!persistencyService_) return std::nullopt;
  const auto entry = persistencyService_->GetString(CMPServiceConsts::PersistencyFeaturesCache, std::nullopt);
  if (!entry || entry->empty()) return std::nullopt;
  try {
    FeatureAvailabilityData data = FeaturesCache::Read(*entry);
    if (!data.Value) return std::nullopt;
    logger_.Debug("FeatureAvailabilityData received from cache.");
    return data;
  } catch (...) {
    logger_.Error("Could not deserialize the Consent data from the cache. Exception Message: '" +
                  sys::ExceptionMessage(std::current_exception()) + "', Value: '" + *entry + "'");
    return std::nullopt;
  }
}

}  // namespace TovelGames::Framework::Services::ConsentManagement
