#include "Source/Framework/Services/Compliance/ULM/ULMPrefetchServiceInternal.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Base/Exception.h"
#include "Sdk/Core/QLogger/Log.h"
#include "Sdk/Services/Ulm/IULMService.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Errors/TVCoreErrors.h"
#include "Source/Framework/Core/Errors/TVExceptionHelper.h"
#include "Source/Framework/Core/Services/ServiceUtils.h"
#include "Source/Framework/Core/Threading/TaskExtension.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/ULM/ULMAssignments.h"
#include "Source/Framework/Services/Compliance/ULM/ULMAssignmentsCache.h"
#include "Source/Framework/Services/Compliance/ULM/ULMInfraConfig.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"
#include "Source/Framework/Services/QdkImpl/IQdkService.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

namespace ULM = Qalvi::Qdk::Services::ULM;
using Settings = ComplianceServiceConsts::Context;

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

}  // namespace

ULMPrefetchServiceInternal::ULMPrefetchServiceInternal()
    : logger_(Core::Logging::Logger::Factory::Create<ULMPrefetchServiceInternal>()) {}

ULMPrefetchServiceInternal::~ULMPrefetchServiceInternal() = default;

void ULMPrefetchServiceInternal::SetQdkService(std::shared_ptr<QdkImpl::IQdkService> qdkService) {
  qdkService_ = std::move(qdkService);
}

void ULMPrefetchServiceInternal::SetPersistencyService(
    std::shared_ptr<Persistence::IPersistencyService> persistencyService) {
  persistencyService_ = std::move(persistencyService);
  cache_ = persistencyService_ ? std::make_unique<ULMAssignmentsCache>(persistencyService_, logger_) : nullptr;
}

void ULMPrefetchServiceInternal::Initialize() {
  platformBroadcaster_ = Core::StavoPlatformBroadcaster::Initialize();
  Validate();
  InitializeContext();
  if (!prefetch_) return;
  logger_.Debug("Prefetching configs...");
  Fetch();
}

void ULMPrefetchServiceInternal::Validate() {
  Core::ServiceUtils::CheckPreloadedDependency(qdkService_);
  Core::ServiceUtils::CheckPreloadedDependency(persistencyService_);
  if (context_ == nullptr) {
    throw Core::TVExceptionHelper::CreateException(Core::TVCoreErrors::SdkNotConfiguredProperlyToRun,
                                                   &typeid(ULMPrefetchServiceInternal),
                                                   {sys::Object(std::string("Context"))});
  }
}

void ULMPrefetchServiceInternal::InitializeContext() {
  std::optional<std::string> error;

  bool prefetch = true;
  if (context_->TryGet(Settings::Name, Settings::KeyPrefetchULMConfig, prefetch, error)) {
    prefetch_ = prefetch;
  } else {
    logger_.Warn(error.value_or(""));
  }
  logger_.Debug("Prefetch = {0}", prefetch_);

  std::vector<std::string> names;
  if (context_->ContainsData(Settings::Name, Settings::KeyPrefetchAdditionalULMConfigNames) &&
      context_->GetData(Settings::Name, Settings::KeyPrefetchAdditionalULMConfigNames).IsNull()) {
    additionalPrefetchConfig_.reset();
  } else if (context_->TryGet(Settings::Name, Settings::KeyPrefetchAdditionalULMConfigNames, names, error)) {
    std::erase_if(names, [](const std::string& name) { return name.empty(); });
    additionalPrefetchConfig_ = std::move(names);
  } else {
    logger_.Warn(error.value_or(""));
  }
  const bool hasNames = additionalPrefetchConfig_ && !additionalPrefetchConfig_->empty();
  logger_.Debug("Prefetch Config Names = " + (hasNames ? Joined(*additionalPrefetchConfig_) : std::string("N/A")));

  ULM::ULMEnvironment environment = ULM::ULMEnvironment::Production;
  if (context_->TryGet(Settings::Name, Settings::KeyULMEnvironment, environment, error)) {
    ulmEnvironment_ = environment;
  } else {
    logger_.Warn(error.value_or(""));
  }
  logger_.Debug("ULM Environment = {0}", std::string(ULM::MemberName(ulmEnvironment_)));
}

std::vector<std::string> ULMPrefetchServiceInternal::GetConfigNames() const {
  std::vector<std::string> names{std::string(ComplianceServiceConsts::DefaultULMInfraConfigName),
                                 std::string(ComplianceServiceConsts::DefaultULMUAConfigName),
                                 std::string(ComplianceServiceConsts::DefaultULMCCPAConfigName)};
  if (!additionalPrefetchConfig_) return names;
  for (const auto& name : *additionalPrefetchConfig_) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return names;
}

bool ULMPrefetchServiceInternal::IsInternetReachable() {
  if (!platformBroadcaster_) platformBroadcaster_ = Core::StavoPlatformBroadcaster::Initialize();
  return platformBroadcaster_->IsInternetReachable();
}

void ULMPrefetchServiceInternal::Fetch() {
  if (!qdkService_ || !cache_) {
    logger_.Error("Cannot fetch the assignments before the prefetch is given its services.");
    return;
  }
  if (inProgress_) {
    logger_.Warn("Fetching is in already progress.");
    return;
  }
  didQueriedOnce_ = true;
  inProgress_ = true;
  if (!IsInternetReachable()) {
    logger_.Debug("Internet is not reachable. Cannot login...");
    ContinueFetch(false);
    return;
  }
  if (qdkService_->IsLoggedIn()) {
    logger_.Debug("Qdk Service has already logged in.");
    ContinueFetch(true);
    return;
  }
  logger_.Debug("Qdk Service is not logged in. Logging in now...");
  Core::TaskExtension::ContinueOnMainThread<bool>(
      Core::TaskExtension::Started<bool>([this] { return qdkService_->Login(); }), logger_, [weak = weak_from_this()](const sys::Task<bool>& task, bool completed) {
        const auto self = weak.lock();
        if (!self) return;
        const bool isLoggedIn = completed && task.Result();
        self->logger_.Debug("Qdk Service is logged in?: {0}", isLoggedIn);
        self->ContinueFetch(isLoggedIn);
      });
}

void ULMPrefetchServiceInternal::ContinueFetch(bool isLoggedIn) {
  if (isLoggedIn) {
    RequestAssignments();
    return;
  }
  FallbackToCache();
  inProgress_ = false;
}

void ULMPrefetchServiceInternal::RequestAssignments() {
  const std::vector<std::string> names = GetConfigNames();
  logger_.Debug("Getting ULM Configs: " + Joined(names));
  auto request = Core::TaskExtension::Started<ULM::AssignmentsResult>([&] {
    const auto qdk = qdkService_->Qdk();
    if (!qdk) throw sys::InvalidOperationException("The Qdk client is not built.");
    return qdk->Get<ULM::ULMServiceBase>()->Assignments(names, ULM::ULMAttributes{}, std::nullopt, ulmEnvironment_,
                                                        false, std::nullopt);
  });
  Core::TaskExtension::ContinueOnMainThread<ULM::AssignmentsResult>(
      request, logger_,
      [weak = weak_from_this()](const sys::Task<ULM::AssignmentsResult>& task, bool completed) {
        if (const auto self = weak.lock()) self->HandleAssignments(task, completed);
      });
}

void ULMPrefetchServiceInternal::HandleAssignments(const sys::Task<ULM::AssignmentsResult>& task, bool completed) {
  inProgress_ = false;
  if (!completed) {
    logger_.Warn("Assignments fetching has failed due to internal error. Please check the logs.");
    FallbackToCache();
    return;
  }
  const ULM::AssignmentsResult& result = task.Result();
  Qalvi::Core::QLogger::Log<ULMPrefetchServiceInternal>::Debug("Assignments: {0}", result.ToString());
  if (!result.IsSuccessful()) {
    logger_.Warn("Assignments fetching has failed: " + std::string(ULM::MemberName(result.ErrorValue())));
    FallbackToCache();
    return;
  }
  logger_.Debug("Assignments has successfully fetched.");
  bool madeCurrent = false;
  try {
    auto assignments = ULMAssignments::FromQdkULMAssignments(&result);
    SetCurrentAssignmentsResult(assignments);
    madeCurrent = true;
    if (!infraConfig_) {
      throw sys::InvalidOperationException("The assignments hold no valid infrastructure configuration.");
    }
    if (infraConfig_->UseLocalULMCacheWhenOffline()) {
      logger_.Debug("Keeping ULM data in local cache for offline uses because the config is enabled.");
      cache_->Set(assignments);
    } else {
      cache_->Set(nullptr);
    }
  } catch (const std::exception& e) {
    logger_.Error("Package converting result in failure with exception: " + std::string(e.what()),
                  std::current_exception());
    // Every fetch ends with a current result, so that nobody waits for ever.
    if (!madeCurrent) FallbackToCache();
  }
}

void ULMPrefetchServiceInternal::FallbackToCache() {
  auto cached = cache_->Get();
  if (cached) {
    SetCurrentAssignmentsResult(std::move(cached));
    logger_.Debug("Falling back to cached assignments for unable to reach to server somehow.");
    return;
  }
  logger_.Warn("No cached assignments has been found. Cannot reach to ULM server.");
  SetCurrentAssignmentsResult(nullptr);
}

void ULMPrefetchServiceInternal::SetCurrentAssignmentsResult(std::shared_ptr<ULMAssignments> result) {
  logger_.Debug("OnFetched: AssignmentsResult Provided?={0}", result != nullptr);
  infraConfig_ = GetInfraConfigFromAssignment(result);
  assignmentsResult_ = std::move(result);
  onFetched_.Raise();
}

std::shared_ptr<ULMInfraConfig> ULMPrefetchServiceInternal::GetInfraConfigFromAssignment(
    const std::shared_ptr<ULMAssignments>& result) const {
  if (!result) return nullptr;
  const std::string_view name = ComplianceServiceConsts::DefaultULMInfraConfigName;
  std::shared_ptr<ULMAssignment> assignment;
  if (IsAssignmentValid(result, name, assignment)) return std::make_shared<ULMInfraConfig>(assignment);
  logger_.Warn("Assignment is not valid: " + std::string(name));
  return nullptr;
}

bool ULMPrefetchServiceInternal::WhenFetched(std::function<void()> onComplete, bool ignoreCache) {
  if (ignoreCache || !assignmentsResult_ || inProgress_) {
    onFetched_.SubscribeOnce([onComplete = std::move(onComplete)] {
      if (onComplete) onComplete();
    });
    return inProgress_;
  }
  if (onComplete) onComplete();
  return true;
}

bool ULMPrefetchServiceInternal::IsAssignmentValid(const std::shared_ptr<ULMAssignments>& assignmentsResult,
                                                   std::string_view configName,
                                                   std::shared_ptr<ULMAssignment>& result) const {
  result = nullptr;
  if (!assignmentsResult) {
    logger_.Error("AssignmentResult cannot be null.");
    return false;
  }
  const auto message = [](const std::shared_ptr<ULMErrorInfo>& errorInfo) {
    return errorInfo ? errorInfo->Message : std::string();
  };
  if (!assignmentsResult->IsSuccessful) {
    logger_.Error("AssignmentResult should have been successful: {0} - {1}", assignmentsResult->ErrorValue,
                  message(assignmentsResult->ErrorInfo));
    return false;
  }
  if (const auto& table = assignmentsResult->Assignments) {
    if (const auto found = table->find(std::string(configName)); found != table->end()) result = found->second;
  }
  if (!result) {
    logger_.Error("AssignmentResult does not have a config name as: '" + std::string(configName) + "'.");
    return false;
  }
  if (!result->IsSuccessful) {
    logger_.Error("AssignmentResult is not successful for name as: '{0}': {1} - {2}", std::string(configName),
                  result->ErrorValue, message(result->ErrorInfo));
    return false;
  }
  return true;
}

}  // namespace TovelGames::Framework::Services::Compliance
