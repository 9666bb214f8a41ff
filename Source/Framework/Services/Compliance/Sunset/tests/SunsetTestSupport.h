#pragma once
// What the sunset tests share: a headless engine over a fresh folder whose wall clock the test sets and
// which can be restarted on the same folder without saving, the "ComplianceService" settings, and the
// sunset logger's lines at Debug level.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Base/DateTime.h"
#include "Base/Object.h"
#include "Engine/Core/Console.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetActivation.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace TovelGames::Framework::Services::Compliance::Testing {

// 1 March 2025, 00:00:00 UTC, the date this game configures.
inline const sys::DateTime kPhase2Start(2025, 3, 1, 0, 0, 0, 0, sys::DateTimeKind::Utc);

class SunsetEnvironment {
 public:
  SunsetEnvironment() {
    Core::Context::Destroy();
    Restart();
    logger_.SetLevel(Core::Logging::LogLevel::Debug);
  }
  ~SunsetEnvironment() {
    logger_.SetLevel(std::nullopt);
    Core::Context::Destroy();
  }

  // Ends the engine without saving and boots a new one on the same folder, as a new run of the app.
  void Restart() {
    host_.reset();
    host_ = std::make_unique<stavo::HeadlessHost>(stavo::testing::TestConfig(folder_.Path()));
    host_->SetWallClock(now_);
  }

  void SetUtcNow(const sys::DateTime& utcNow) {
    now_ = utcNow;
    host_->SetWallClock(now_);
  }

  static void ConfigurePhase2StartDate(sys::Object value) {
    auto& context = Core::Context::GetInstance();
    context.CreateContext(ComplianceServiceConsts::Context::Name);
    context.PutData(ComplianceServiceConsts::Context::Name,
                    ComplianceServiceConsts::Context::KeySunsetNoticePhase2StartDate, std::move(value), true);
  }

  // Loads a fresh persistence service over this run's preferences into `locator`, as tier 1 does.
  static std::shared_ptr<Persistence::IPersistencyService> LoadTier1(Core::ServiceLocator& locator) {
    std::shared_ptr<Persistence::IPersistencyService> persistency = Persistence::Testing::NewPreferencesPersistence();
    locator.LoadServices(Core::ServiceBatch().Add<Persistence::IPersistencyService>(persistency));
    return persistency;
  }

  // The sunset logger's messages, without the category.
  std::vector<std::string> SunsetLines() const {
    static constexpr std::string_view kCategory = "[TovelGames.Framework.Services.Compliance.SunsetActivation] ";
    std::vector<std::string> lines;
    for (const std::string& text : console_.Texts()) {
      const auto at = text.find(kCategory);
      if (at != std::string::npos) lines.push_back(text.substr(at + kCategory.size()));
    }
    return lines;
  }

 private:
  stavo::testing::TemporaryFolder folder_;
  sys::DateTime now_ = kPhase2Start;
  std::unique_ptr<stavo::HeadlessHost> host_;
  stavo::ConsoleCapture console_;
  Core::Logging::Logger& logger_ = Core::Logging::Logger::Factory::Create<SunsetActivation>();
};

}  // namespace TovelGames::Framework::Services::Compliance::Testing
