#include "Source/Framework/Services/ABTest/Legacy/LegacyABTestService.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Errors/TVCoreErrors.h"
#include "Source/Framework/Core/Errors/TVExceptionHelper.h"
#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Core/Time/DateTimeUtils.h"
#include "Source/Framework/Services/ABTest/Api/ABTestServiceConsts.h"
#include "Source/Framework/Services/ABTest/Api/TovelABTestApiAdapter.h"
#include "Source/Framework/Services/ABTest/Legacy/ABTestServiceContextDef.h"
#include "Source/Framework/Services/Analytics/IAnalyticsContextConfig.h"

namespace TovelGames::Framework::Services::ABTest {
namespace {

using Keys = ABTestServiceSettingsKeys;
using Status = ABTestServiceConsts::TestInstanceStatus;
using Reason = ABTestServiceConsts::TestRejectReason;
using Codes = ABTestServiceConsts::ClientErrorCodes;
using Core::Network::RestErrorResponse;

constexpr const char* kConfigKey = "sttg/abservice/config";
constexpr const char* kCurrentInstanceKey = "sttg/abservice/abconfig";
constexpr const char* kHistoryKey = "sttg/abservice/abtest_history";
constexpr const char* kEventsMissing =
    "Events were not assigned, they must be assigned beforeloading the service through the ServiceLocator";
constexpr std::int64_t kDefaultRegisterTimeLimit = 43200;

template <class T>
T Setting(const char* key, T fallback) {
  T value{};
  return Core::Context::GetInstance().TryGet(Keys::Context, key, value) ? value : fallback;
}

std::string Now() { return std::to_string(Core::Time::DateTimeUtils::GetCurrentEpochSeconds()); }

std::string RawOf(const std::optional<std::string>& raw) { return raw.value_or(""); }

bool Is(const std::optional<std::string>& value, std::string_view expected) { return value && *value == expected; }

}  // namespace

LegacyABTestService::LegacyABTestService(std::shared_ptr<IABTestApiAdapter> apiAdapter)
    : AbstractService(std::make_shared<ABTestServiceContextDef>()), apiAdapter_(std::move(apiAdapter)) {}

template <class TResponse>
IABTestApiAdapter::SuccessHandler<TResponse> LegacyABTestService::WhileAlive(
    void (LegacyABTestService::*handler)(const TResponse&)) {
  return [self = weak_from_this(), handler](std::shared_ptr<TResponse> response) {
    const auto service = self.lock();
    if (service && service->IsAlive() && response) (service.get()->*handler)(*response);
  };
}

IABTestApiAdapter::ErrorHandler LegacyABTestService::WhileAliveOnError(
    void (LegacyABTestService::*handler)(const RestErrorResponse&)) {
  return [self = weak_from_this(), handler](std::shared_ptr<RestErrorResponse> error) {
    const auto service = self.lock();
    if (service && service->IsAlive()) (service.get()->*handler)(error ? *error : RestErrorResponse());
  };
}

void LegacyABTestService::Awake() {
  ABTestImplementations implementations;
  if (Core::Context::GetInstance().TryGet(Keys::Context, Keys::TestImplementations, implementations)) {
    for (const auto& implementation : implementations) {
      if (implementation && implementation->TestSlug()) testImplMap_[*implementation->TestSlug()] = implementation;
    }
    logger().Info("Read KEY__TEST_IMPLEMENTATIONS from context with {0} implementations.",
                  static_cast<std::int32_t>(implementations.size()));
  }
  isAbTestLoading_ = false;
  isAbTestLoaded_ = false;
  if (!apiAdapter_) apiAdapter_ = std::make_shared<TovelABTestApiAdapter>(TovelABTestApiAdapter::DefaultAdapterData());
  ReadPersistedState();
}

void LegacyABTestService::ReadPersistedState() {
  config_ = ABTestConfigData();
  const std::string configText = persistencyService_->GetString(kConfigKey, std::nullopt).value_or("");
  if (!configText.empty()) {
    // An unreadable record is replaced by a fresh one rather than stopping the service.
    config_ = ABTestConfigData::FromJson(configText).value_or(ABTestConfigData());
    logger().Info("Local persisted ab test service configuration data read [{0}]", configText);
  }
  currentInstance_.reset();
  const std::string instanceText = persistencyService_->GetString(kCurrentInstanceKey, std::nullopt).value_or("");
  if (!instanceText.empty()) {
    const auto json = nlohmann::ordered_json::parse(instanceText, nullptr, false);
    if (json.is_object()) {
      try {
        ABTestInstanceData instance;
        instance.ReadJsonMembers(json);
        currentInstance_ = std::move(instance);
      } catch (const nlohmann::ordered_json::exception&) {
        currentInstance_.reset();
      }
    }
    logger().Info("Local persisted test instance data read [{0}]", instanceText);
  }
}

void LegacyABTestService::Start() {
  if (onRegisterTestSuccess_.Count() == 0 || onRegisterTestFail_.Count() == 0 || onExitTest_.Count() == 0 ||
      onBootFlowCompleted_.Count() == 0) {
    logger().Error(kEventsMissing);
    throw Core::TVExceptionHelper::CreateException(Core::TVCoreErrors::ServiceInternalError,
                                                   std::string_view(kEventsMissing));
  }
  isAbTestLoading_ = true;
  if (Setting<bool>(Keys::ForceDisable, false)) {
    isAbTestLoaded_ = true;
    logger().Info("AB test service forced to disable by the application...");
    FinishSilently();
    return;
  }
  isAbTestLoaded_ = false;
  if (currentInstance_) {
    logger().Info(
        "User is already in an AB test, skipping AB Test service \"register\" API call. [TestKey:{0} | VariantKey:{1}]",
        currentInstance_->testKey.value_or(""), currentInstance_->variantKey.value_or(""));
    if (Is(currentInstance_->testInstanceStatus, Status::Accepted)) SetAnalyticsPayload();
    apiAdapter_->GetTestStatus(GetTestStatusRequest(userService_->GetUserId(), currentInstance_->testKey),
                               WhileAlive(&LegacyABTestService::OnTestStatusSuccess),
                               WhileAliveOnError(&LegacyABTestService::OnTestStatusError));
    return;
  }
  const std::int64_t limit = Setting<std::int64_t>(Keys::RegisterTestCallTimeLimit, kDefaultRegisterTimeLimit);
  const std::int64_t now = Core::Time::DateTimeUtils::GetCurrentEpochSeconds();
  if (config_.lastRegisterCalledTimestamp != -1 && now - config_.lastRegisterCalledTimestamp < limit) {
    logger().Info("AB test register call is throttled (for another {0} seconds)...",
                  config_.lastRegisterCalledTimestamp + limit - now);
    FinishSilently();
    return;
  }
  Register();
}

void LegacyABTestService::Register() {
  const TestImplPolicy policy = Setting<TestImplPolicy>(Keys::TestImplementationPolicy, TestImplPolicy::Strict);
  logger().Info("User is not in an AB test, calling AB Test service 'register' API call! [SDK Test Implementation "
                "policy: {0}]",
                std::string(policy == TestImplPolicy::Weak ? "Weak" : "Strict"));
  const std::string_view userType = userService_->IsFirstInstall() ? ABTestServiceConsts::UserType::NewUser
                                                                    : ABTestServiceConsts::UserType::ExistingUser;
  // Stamped before sending: a failed attempt is throttled too.
  config_.lastRegisterCalledTimestamp = Core::Time::DateTimeUtils::GetCurrentEpochSeconds();
  PersistConfig();
  logger().Info("Local persisted ab test service configuration data updated [{0}]", config_.ToJson());
  apiAdapter_->Register(RegisterRequest(userService_->GetUserId(), std::string(userType)),
                        WhileAlive(&LegacyABTestService::OnRegisterSuccess),
                        WhileAliveOnError(&LegacyABTestService::OnRegisterError));
}

void LegacyABTestService::OnRegisterSuccess(const RegisterResponse& response) {
  logger().Info("Register API call returned SUCCESS. [{0}]", RawOf(response.rawResponse));
  const ABTestInstanceData data = response.GetData();
  const bool forced = IsForcedExit(data.testKey);
  if (currentInstance_ && !forced) {
    Notify(data.testKey, Status::Rejected, Reason::AlreadyInTest);
    if (Is(currentInstance_->testInstanceStatus, Status::Accepted)) {
      SetAnalyticsPayload();
      FinishSilently();
    }
    return;
  }
  if (!currentInstance_ && data.testKey.value_or("").empty()) {
    FinishWithError(Codes::InvalidJson, std::string(Reason::InvalidJson));
    return;
  }
  if (forced) {
    logger().Info("Client forced to exit registered test before, so sending REJECTED status");
    Notify(data.testKey, Status::Rejected, Reason::ClientForcedToReject);
    FinishWithError(Codes::NoClientTestInstanceImpl, std::string(Reason::ClientForcedToReject));
    return;
  }
  const TestImplPolicy policy = Setting<TestImplPolicy>(Keys::TestImplementationPolicy, TestImplPolicy::Strict);
  const bool implemented = policy == TestImplPolicy::Weak || ImplementationOf(data.testSlug) != nullptr;
  if (implemented && !data.variantData) {
    Notify(data.testKey, Status::Rejected, Reason::InvalidVariant);
    FinishWithError(Codes::InvalidVariant, std::string(Reason::InvalidVariant));
    return;
  }
  if (implemented) {
    AdoptTest(data);
    return;
  }
  Notify(data.testKey, Status::Rejected, Reason::NoClientTestInstanceImpl);
  FinishWithError(Codes::NoClientTestInstanceImpl, std::string(Reason::NoClientTestInstanceImpl));
}

void LegacyABTestService::AdoptTest(const ABTestInstanceData& data) {
  ABTestInstanceData instance = data.Clone();
  instance.registerTimestamp = Now();
  instance.registerAppVersion = Core::Infra::ApplicationInfo::Version();
  instance.registerBuildNumber = std::to_string(Core::Infra::ApplicationInfo::BuildNumber());
  if (Is(data.testInstanceStatus, Status::Accepted)) {
    currentInstance_ = std::move(instance);
    PersistCurrentInstance();
    SetAnalyticsPayload();
    FinishWithSuccess();
    return;
  }
  instance.testInstanceStatus = std::string(Status::Assigned);
  currentInstance_ = std::move(instance);
  PersistCurrentInstance();
  Notify(currentInstance_->testKey, Status::Accepted, std::nullopt);
}

void LegacyABTestService::OnRegisterError(const RestErrorResponse& error) {
  logger().Info("Register API call returned ERROR. [{0}]", RawOf(error.rawResponse));
  FinishWithError(error.errorCode, error.errorMessage);
}

void LegacyABTestService::Notify(const std::optional<std::string>& testKey, std::string_view status,
                                 std::optional<std::string_view> reason) {
  apiAdapter_->NotifyStatus(
      NotifyStatusRequest(userService_->GetUserId(), testKey, std::string(status),
                          reason ? std::optional<std::string>(std::string(*reason)) : std::nullopt),
      WhileAlive(&LegacyABTestService::OnNotifySuccess), WhileAliveOnError(&LegacyABTestService::OnNotifyError));
}

void LegacyABTestService::OnNotifySuccess(const NotifyStatusResponse& response) {
  logger().Info("NotifyStatus API call returned SUCCESS. [{0}]", RawOf(response.rawResponse));
  if (currentInstance_ && response.status == ABTestServiceConsts::Api::PayloadKeyResponseStatusSuccess &&
      response.testKey == currentInstance_->testKey && Is(response.testInstanceStatus, Status::Accepted)) {
    currentInstance_->testInstanceStatus = std::string(Status::Accepted);
    PersistCurrentInstance();
    if (const auto implementation = ImplementationOf(currentInstance_->testSlug)) {
      implementation->RegisterSuccessHandler(*currentInstance_);
    }
    SetAnalyticsPayload();
    if (!isAbTestLoaded_) FinishWithSuccess();
    return;
  }
  if (Is(response.testInstanceStatus, Status::Rejected) && config_.forcedExitButNotNotifiedTestKeyList &&
      response.testKey) {
    auto& list = *config_.forcedExitButNotNotifiedTestKeyList;
    const auto found = std::find(list.begin(), list.end(), *response.testKey);
    if (found != list.end()) {
      logger().Info(
          "Force to exit successfully notified successfully, removing from ForcedExitButNotNotifiedTestKeyList.({0})",
          static_cast<std::int32_t>(found - list.begin()));
      list.erase(found);
      PersistConfig();
    }
  }
  if (!isAbTestLoaded_) FinishSilently();
}

void LegacyABTestService::OnNotifyError(const RestErrorResponse& error) {
  logger().Info("NotifyStatus API call returned ERROR. [{0}]", RawOf(error.rawResponse));
  if (!isAbTestLoaded_) FinishSilently();
}

void LegacyABTestService::OnTestStatusSuccess(const GetTestStatusResponse& response) {
  logger().Info("GetTestStatus API call returned SUCCESS. [{0}]", RawOf(response.rawResponse));
  const std::string status = response.testStatus.value_or("");
  using TestStatus = ABTestServiceConsts::TestStatus;
  if (status == TestStatus::Published) {
    if (currentInstance_ && Is(currentInstance_->testInstanceStatus, Status::Assigned)) {
      Notify(currentInstance_->testKey, Status::Accepted, std::nullopt);
      return;
    }
    FinishSilently();
    return;
  }
  if ((status == TestStatus::Aborted || status == TestStatus::UsersReleased) && currentInstance_) {
    logger().Info("Test this user currently in changed status to {0}. So releasing user '{1}' from test '{2}'", status,
                  userService_->GetUserId(), currentInstance_->testKey.value_or(""));
    ClearAnalyticsPayload();
    const ABTestInstanceData left = currentInstance_->Clone();
    MoveCurrentTestToHistory();
    FinishWithExitTest(left);
    return;
  }
  SetAnalyticsPayload();
  FinishSilently();
}

void LegacyABTestService::OnTestStatusError(const RestErrorResponse& error) {
  logger().Info("GetTestStatus API call returned ERROR. [{0}]", RawOf(error.rawResponse));
  if (currentInstance_ && Is(currentInstance_->testInstanceStatus, Status::Accepted)) SetAnalyticsPayload();
  FinishSilently();
}

void LegacyABTestService::EndFlow(const char* logText) {
  isAbTestLoading_ = false;
  isAbTestLoaded_ = true;
  logger().Info(logText);
}

void LegacyABTestService::FinishSilently() {
  EndFlow("Finishing AB Test flow with silently");
  onBootFlowCompleted_.Raise(*this);
}

void LegacyABTestService::FinishWithSuccess() {
  EndFlow("Finishing AB Test flow with success");
  onRegisterTestSuccess_.Raise(*this, ABTestEventArgs{currentInstance_.value_or(ABTestInstanceData())});
  onBootFlowCompleted_.Raise(*this);
}

void LegacyABTestService::FinishWithError(std::int32_t code, const std::string& message) {
  EndFlow("Finishing AB Test flow with error");
  onRegisterTestFail_.Raise(*this, ABTestErrorArgs{code, message});
  onBootFlowCompleted_.Raise(*this);
}

void LegacyABTestService::FinishWithExitTest(const ABTestInstanceData& instance) {
  EndFlow("Finishing AB Test flow with exit test");
  if (const auto implementation = ImplementationOf(instance.testSlug)) {
    implementation->ExitTestHandler(instance.testKey, instance.testSlug);
  }
  onExitTest_.Raise(*this, ABTestEventArgs{instance});
  onBootFlowCompleted_.Raise(*this);
}

bool LegacyABTestService::IsInABTest() { return currentInstance_ && !currentInstance_->testKey.value_or("").empty(); }

bool LegacyABTestService::ForceToExitCurrentTest() {
  logger().Info("Trying to force client to exit current test...");
  if (!currentInstance_) return true;
  const std::optional<std::string> testKey = currentInstance_->testKey;
  logger().Info("User found on test '{0}'", testKey.value_or(""));
  if (!config_.forcedExitButNotNotifiedTestKeyList) config_.forcedExitButNotNotifiedTestKeyList.emplace();
  auto& list = *config_.forcedExitButNotNotifiedTestKeyList;
  const std::string key = testKey.value_or("");
  if (std::find(list.begin(), list.end(), key) != list.end()) return true;
  list.push_back(key);
  PersistConfig();

  const std::weak_ptr<LegacyABTestService> self = weak_from_this();
  apiAdapter_->NotifyStatus(
      NotifyStatusRequest(userService_->GetUserId(), testKey, std::string(Status::Rejected),
                          std::string(Reason::ClientForcedToReject)),
      [self, key](std::shared_ptr<NotifyStatusResponse>) {
        const auto service = self.lock();
        if (!service || !service->IsAlive()) return;
        service->logger().Info("Server call for force exit current test test  '{0}' completed with success...", key);
        auto& pending = service->config_.forcedExitButNotNotifiedTestKeyList;
        if (!pending) return;
        const auto found = std::find(pending->begin(), pending->end(), key);
        if (found == pending->end()) return;
        pending->erase(found);
        service->PersistConfig();
      },
      [self, key](std::shared_ptr<RestErrorResponse> error) {
        const auto service = self.lock();
        if (!service) return;
        service->logger().Info("Server call for force exit current test test  '{0}' completed with error... [{1}]",
                               key, error ? RawOf(error->rawResponse) : std::string());
      });
  Analytics::AnalyticsStringMap eventData;
  eventData.Set("torvane_id", userService_->GetUserId());
  eventData.Set("test_key", key);
  analyticsService_->TrackEvent("abtest_forced_exit", eventData);
  ClearAnalyticsPayload();
  MoveCurrentTestToHistory();
  return true;
}

void LegacyABTestService::MoveCurrentTestToHistory() {
  if (!currentInstance_) return;
  historyData_.clear();
  const std::string historyText = persistencyService_->GetString(kHistoryKey, std::nullopt).value_or("");
  if (!historyText.empty()) {
    logger().Info("Local persisted test instance history data read [{0}]", historyText);
    const auto json = nlohmann::ordered_json::parse(historyText, nullptr, false);
    if (json.is_array()) {
      for (const auto& element : json) {
        ABTestInstanceHistoryData entry;
        try {
          entry.ReadJsonMembers(element);
        } catch (const std::exception&) {
          continue;  // an unreadable entry is dropped, the rest kept
        }
        historyData_.push_back(std::move(entry));
      }
    }
  }
  historyData_.emplace_back(currentInstance_->Clone(), Now(), Core::Infra::ApplicationInfo::Version(),
                            std::to_string(Core::Infra::ApplicationInfo::BuildNumber()));
  currentInstance_.reset();
  // One save of both: a kill between two would lose the test the player left, in neither place.
  PersistCurrentInstance(false);
  PersistHistory();
  persistencyService_->PersistData();
}

void LegacyABTestService::SetAnalyticsPayload() {
  if (!currentInstance_ || analyticsPayloadSetFlag_) return;
  auto* config = dynamic_cast<Analytics::IAnalyticsContextConfig*>(analyticsService_.Get().get());
  if (config == nullptr) return;
  const std::weak_ptr<LegacyABTestService> self = weak_from_this();
  config->AddConfigFromContext("test_key", [self]() -> std::optional<std::string> {
    const auto service = self.lock();
    if (!service || !service->currentInstance_) return std::nullopt;
    return service->currentInstance_->testKey;
  });
  config->AddConfigFromContext("variant_key", [self]() -> std::optional<std::string> {
    const auto service = self.lock();
    if (!service || !service->currentInstance_) return std::nullopt;
    return service->currentInstance_->variantKey;
  });
  analyticsPayloadSetFlag_ = true;
}

void LegacyABTestService::ClearAnalyticsPayload() {
  if (auto* config = dynamic_cast<Analytics::IAnalyticsContextConfig*>(analyticsService_.Get().get())) {
    config->RemoveConfigFromContext("test_key");
    config->RemoveConfigFromContext("variant_key");
  }
  analyticsPayloadSetFlag_ = false;
}

bool LegacyABTestService::IsForcedExit(const std::optional<std::string>& testKey) const {
  const auto& list = config_.forcedExitButNotNotifiedTestKeyList;
  return list && testKey && std::find(list->begin(), list->end(), *testKey) != list->end();
}

std::shared_ptr<IABTest> LegacyABTestService::ImplementationOf(const std::optional<std::string>& testSlug) const {
  if (!testSlug || testSlug->empty()) return nullptr;
  const auto found = testImplMap_.find(*testSlug);
  return found == testImplMap_.end() ? nullptr : found->second;
}

void LegacyABTestService::PersistConfig() { persistencyService_->SetString(kConfigKey, config_.ToJson(), true); }

void LegacyABTestService::PersistCurrentInstance(bool flush) {
  std::string text = "null";
  if (currentInstance_) {
    nlohmann::ordered_json json;
    currentInstance_->WriteJsonMembers(json);
    text = json.dump();
  }
  persistencyService_->SetString(kCurrentInstanceKey, text, flush);
  logger().Info("Local persisted test instance data updated [{0}]", text);
}

void LegacyABTestService::PersistHistory() {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& entry : historyData_) {
    nlohmann::ordered_json json;
    entry.WriteJsonMembers(json);
    list.push_back(std::move(json));
  }
  const std::string text = list.dump();
  persistencyService_->SetString(kHistoryKey, text);
  logger().Info("Local persisted test instance history data updated [{0}]", text);
}

void LegacyABTestService::Destroy() {
  persistencyService_ = {};
  userService_ = {};
  analyticsService_ = {};
  apiAdapter_.reset();
  analyticsPayloadSetFlag_ = false;
  isAbTestLoading_ = false;
  isAbTestLoaded_ = false;
}

}  // namespace TovelGames::Framework::Services::ABTest
