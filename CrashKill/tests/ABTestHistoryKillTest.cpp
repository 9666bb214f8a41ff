#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "CrashKill/tests/StepRounds.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Source/Framework/Core/Caching/Cache.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/ABTest/Api/ABTestServiceConsts.h"
#include "Source/Framework/Services/ABTest/Api/IABTestApiAdapter.h"
#include "Source/Framework/Services/ABTest/Legacy/ABTestServiceContextDef.h"
#include "Source/Framework/Services/ABTest/Legacy/LegacyABTestService.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/User/UserService.h"

namespace Plovix::CrashKill {
namespace {

namespace Core = TovelGames::Framework::Core;
namespace Services = TovelGames::Framework::Services;
namespace ABTest = Services::ABTest;
using Keys = ABTest::ABTestServiceSettingsKeys;

std::string TestKeyOf(std::int64_t test) { return "test-" + std::to_string(test); }

// A back end that answers at once: a registration joins the player to the test it is told, accepted,
// and every test the player is in has been aborted. Status notices are never answered.
class AnsweringBackEnd final : public ABTest::IABTestApiAdapter {
 public:
  void Register(const ABTest::RegisterRequest&, SuccessHandler<ABTest::RegisterResponse> success,
                ErrorHandler) override {
    auto response = std::make_shared<ABTest::RegisterResponse>();
    response->instance.testKey = testToJoin;
    response->instance.variantKey = "variant";
    response->instance.variantData = std::make_shared<const nlohmann::ordered_json>(nlohmann::ordered_json::object());
    response->instance.testInstanceStatus = std::string(ABTest::ABTestServiceConsts::TestInstanceStatus::Accepted);
    success(response);
  }
  void NotifyStatus(const ABTest::NotifyStatusRequest&, SuccessHandler<ABTest::NotifyStatusResponse>,
                    ErrorHandler) override {}
  void GetTestStatus(const ABTest::GetTestStatusRequest&, SuccessHandler<ABTest::GetTestStatusResponse> success,
                     ErrorHandler) override {
    auto response = std::make_shared<ABTest::GetTestStatusResponse>();
    response->testStatus = std::string(ABTest::ABTestServiceConsts::TestStatus::Aborted);
    success(response);
  }

  std::string testToJoin;
};

// The engine with its file cache and the AB-test service's settings: registering is never throttled
// and every test counts as implemented.
struct EngineStart {
  explicit EngineStart(const std::filesystem::path& engineRoot) : host(stavo::testing::TestConfig(engineRoot)) {
    Core::Caching::Cache::SetCacheDirectoryPath((engineRoot / "cache").string());
    Core::Context::GetInstance().CreateContext(Keys::Context, true);
    Core::Context::GetInstance().PutData(Keys::Context, Keys::RegisterTestCallTimeLimit,
                                         sys::Object(std::int64_t{0}), true);
    Core::Context::GetInstance().PutData(Keys::Context, Keys::TestImplementationPolicy,
                                         sys::Object(ABTest::TestImplPolicy::Weak), true);
  }
  ~EngineStart() {
    Core::ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
  }

  // One start of the AB-test service over the application's persistence service; its start-up flow has
  // ended once this returns, the back end answering at once.
  void StartABTestService() {
    auto& locator = Core::ServiceLocator::Instance();
    locator.Destroy();
    const auto service = std::make_shared<ABTest::LegacyABTestService>(backEnd);
    service->OnRegisterTestSuccess().Subscribe([](ABTest::IABTestService&, const ABTest::ABTestEventArgs&) {});
    service->OnRegisterTestFail().Subscribe([](ABTest::IABTestService&, const ABTest::ABTestErrorArgs&) {});
    service->OnExitTest().Subscribe([](ABTest::IABTestService&, const ABTest::ABTestEventArgs&) {});
    service->OnBootFlowCompleted().Subscribe([](ABTest::IABTestService&) {});
    locator.LoadServices(
        Core::ServiceBatch()
            .Add<Services::Persistence::IPersistencyService>(Services::Persistence::Testing::NewPreferencesPersistence())
            .Add<Services::User::IUserService>(std::make_shared<Services::User::UserService>())
            .Add<Services::Analytics::IAnalyticsService>(
                std::make_shared<::testing::NiceMock<Services::Analytics::Testing::MockAnalyticsService>>())
            .Add<ABTest::IABTestService>(service));
    if (!service->IsABTestLoaded()) throw std::runtime_error("the AB-test start-up flow did not end");
  }

  stavo::HeadlessHost host;
  std::shared_ptr<AnsweringBackEnd> backEnd = std::make_shared<AnsweringBackEnd>();
};

std::string StateText(const std::string& currentTest, const std::string& history) {
  return "in " + (currentTest.empty() ? std::string("no test") : currentTest) + ", left [" + history + "]";
}

// The test the player is in and the keys of the tests left, as the service reads them at its start.
std::string StoredState(const std::filesystem::path& engineRoot) {
  const stavo::HeadlessHost host(stavo::testing::TestConfig(engineRoot));
  const auto persistence = Services::Persistence::Testing::NewPreferencesPersistence();
  const auto current = nlohmann::json::parse(
      persistence->GetString("sttg/abservice/abconfig", std::nullopt).value_or("null"), nullptr, false);
  const auto history = nlohmann::json::parse(
      persistence->GetString("sttg/abservice/abtest_history", std::nullopt).value_or("[]"), nullptr, false);
  if (current.is_discarded() || history.is_discarded()) return "unreadable";
  std::string left;
  for (const auto& entry : history) left += (left.empty() ? "" : ",") + entry.value("testKey", std::string("?"));
  return StateText(current.is_object() ? current.value("testKey", std::string("?")) : "", left);
}

// Step 2k-1 starts the service, which registers the player into test k; step 2k starts it again and
// the back end has aborted test k, so the player leaves it into the history. A kill while it leaves
// must keep the test in one of the two places: lost, it would never be reported as left.
TEST(ABTestHistoryKillTest, ATestThePlayerLeavesIsInTheCurrentInstanceOrInTheHistory) {
  stavo::testing::TemporaryFolder folder;
  const std::filesystem::path engineRoot = folder / "engine";
  SteppedStore store{"AB test and its history"};
  // Leaving a test is one save among a whole start of the service: more kills to land in it.
  store.shortKills = 300;
  store.open = [&] {
    auto start = std::make_shared<EngineStart>(engineRoot);
    return OpenedStore{start, [&start = *start](std::int64_t step) {
                         start.backEnd->testToJoin = TestKeyOf((step + 1) / 2);
                         start.StartABTestService();
                       }};
  };
  store.readAtStart = [&] { return StoredState(engineRoot); };
  store.stateAfter = [](std::int64_t step) {
    std::string left;
    for (std::int64_t test = 1; test <= step / 2; ++test) left += (left.empty() ? "" : ",") + TestKeyOf(test);
    return StateText(step % 2 == 1 ? TestKeyOf((step + 1) / 2) : "", left);
  };
  EXPECT_TRUE(RunStepRounds(store, folder.Path()));
}

}  // namespace
}  // namespace Plovix::CrashKill
