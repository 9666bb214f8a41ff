#pragma once
// The bed of the moderation client's tests: the real service loaded through the container over the
// engine's preferences, a fixed user, a mock analytics service and the back-end fake, with the settings
// naming the parent company's app "qapp". The wall clock is fixed, and frames pass no scaled time unless
// a test advances it, so every retry's wait is exact.

#include <gmock/gmock.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "Base/DateTime.h"
#include "Engine/Core/Console.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"
#include "Source/Framework/Services/Brisquel/BrisquelService.h"
#include "Source/Framework/Services/Brisquel/Testing/BrisquelBackEndFake.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/User/Testing/FixedUserService.h"

namespace TovelGames::Framework::Services::Brisquel {

class BrisquelServiceTest : public stavo::testing::EngineTest {
 protected:
  using Consts = BrisquelServiceConsts;
  using Fake = Testing::BrisquelBackEndFake;
  using Json = nlohmann::ordered_json;
  static constexpr std::int64_t kStart = 1700000000;

  void SetUp() override {
    EngineTest::SetUp();
    Core::ServiceLocator::Instance().Destroy();
    Host().SetWallClock(sys::DateTime(sys::DateTime::UnixEpochTicks + kStart * sys::TimeSpan::TicksPerSecond,
                                      sys::DateTimeKind::Utc));
    Host().SetFrameDelta(0);
    Core::Context::GetInstance().CreateContext(Consts::Context::Name);
    PutSetting(Consts::Context::KeyQalviAppId, sys::Object(std::string("qapp")));
  }
  void TearDown() override {
    Core::ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
    EngineTest::TearDown();
  }

  static void PutSetting(std::string_view key, sys::Object value) {
    Core::Context::GetInstance().PutData(Consts::Context::Name, key, std::move(value), true);
  }

  // Loads the service, with the services it needs unless a test leaves one out.
  void Load(bool withUser = true, bool withAnalytics = true) {
    service = std::make_shared<BrisquelService>(backEnd.UrlMappings());
    Core::ServiceBatch batch;
    batch.Add<Persistence::IPersistencyService>(persistence);
    if (withUser) batch.Add<User::IUserService>(std::make_shared<User::Testing::FixedUserService>());
    if (withAnalytics) batch.Add<Analytics::IAnalyticsService>(analytics);
    batch.Add<IBrisquelService>(service);
    Core::ServiceLocator::Instance().LoadServices(batch);
  }
  // The container built again over the saved values, as at the app's next start.
  void Restart() {
    Core::ServiceLocator::Instance().Destroy();
    persistence = Persistence::Testing::NewPreferencesPersistence();
    Load();
  }

  // Frames without scaled time until `done` holds.
  void Await(const std::function<bool()>& done) { ASSERT_TRUE(stavo::testing::StepUntil(Host(), done)); }
  void AwaitRequests(const char* path, std::size_t count) {
    Await([&] { return backEnd.CountTo(path) >= count; });
  }
  // One frame in which that much scaled time passes.
  void Advance(double seconds) { Host().Step(seconds); }
  // For a moment of frames without scaled time, nothing more reaches `path`.
  void ExpectNoRequestBeyond(const char* path, std::size_t count) {
    EXPECT_FALSE(stavo::testing::StepUntil(Host(), [&] { return backEnd.CountTo(path) > count; },
                                           std::chrono::milliseconds(200)))
        << path;
  }
  std::size_t LinesWith(const std::string& part) const {
    std::size_t lines = 0;
    for (const auto& text : console.Texts()) lines += text.find(part) != std::string::npos ? 1 : 0;
    return lines;
  }
  void AwaitLines(const std::string& part, std::size_t count) {
    Await([&] { return LinesWith(part) >= count; });
  }
  std::optional<std::string> Saved(std::string_view key) { return persistence->GetString(key, std::nullopt); }
  Json SavedJson(std::string_view key) { return Json::parse(Saved(key).value_or("")); }
  static PayloadMap PayloadOf(std::initializer_list<std::pair<const char*, Json>> entries) {
    PayloadMap payload;
    for (const auto& [key, value] : entries) payload.Set(key, value);
    return payload;
  }
  // What the back-end answers for a state.
  static stavo::testing::HttpAnswer StateAnswer(const std::string& state, const std::string& tag = "t1",
                                                bool informed = false) {
    return Fake::Success({{"state", state}, {"incidentTag", tag}, {"reasonId", "r1"}, {"isInformed", informed},
                          {"expireTimestamp", kStart + 3600}});
  }

  stavo::ConsoleCapture console;
  Fake backEnd;
  std::shared_ptr<Persistence::PersistencyService> persistence = Persistence::Testing::NewPreferencesPersistence();
  std::shared_ptr<::testing::NiceMock<Analytics::Testing::MockAnalyticsService>> analytics =
      std::make_shared<::testing::NiceMock<Analytics::Testing::MockAnalyticsService>>();
  std::shared_ptr<BrisquelService> service;
};

}  // namespace TovelGames::Framework::Services::Brisquel
