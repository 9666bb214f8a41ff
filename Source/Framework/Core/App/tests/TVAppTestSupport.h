#pragma once
// The start-up's surroundings in its tests: a fresh service container and contexts, core compliance and
// compliance doubles whose events the test raises (or that raise them while they start), and a few
// small services for the tiers.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/App/TVAppConfig.h"
#include "Source/Framework/Core/App/TVAppServices.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Events/EventDispatcher.h"
#include "Source/Framework/Core/Scheduling/TaskSchedulerService.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/ABTest/ABTestService.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"
#include "Source/Framework/Services/Compliance/IComplianceService.h"
#include "Source/Framework/Services/CoreCompliance/Testing/MockCoreComplianceService.h"
#include "Source/Framework/Services/CrashReporter/Adapters/Bugsnag/CrashReporterBugsnagAdapterOptions.h"
#include "Source/Framework/Services/CrashReporter/CrashReporterService.h"
#include "Source/Framework/Services/CrashReporter/CrashReporterServiceConsts.h"
#include "Source/Framework/Services/User/Testing/FixedUserService.h"

namespace TovelGames::Framework::Core::App::Testing {

namespace Svc = ::TovelGames::Framework::Services;

class CoreComplianceDouble : public ::testing::NiceMock<Svc::CoreCompliance::Testing::MockCoreComplianceService> {
 public:
  CoreComplianceDouble() {
    ON_CALL(*this, OnServiceInitialized()).WillByDefault(::testing::ReturnRef(initialized));
    ON_CALL(*this, OnAppleAppTrackingTransparencyConsentChanged()).WillByDefault(::testing::ReturnRef(consentChanged));
  }
  void Start() override {
    if (initializeWhileStarting) initialized.Raise();
  }

  bool initializeWhileStarting = true;
  sys::Event<> initialized;
  ConsentChangedEvent consentChanged;
};

// Resolves while it starts, or when the test calls Resolve.
class ComplianceDouble final : public AbstractService, public Svc::Compliance::IComplianceService {
 public:
  void Start() override {
    ageGate.Raise(this);
    if (resolveWhileStarting) Resolve();
  }
  void Resolve() { allResolved.Raise(this); }

  ComplianceEvent& OnAllResolved() override { return allResolved; }
  ComplianceEvent& OnAgeGateVerified() override { return ageGate; }
  bool IsAllResolved() const override { return false; }
  bool IsAgeGateVerified() const override { return false; }
  void ShowPrivacySettingsDialog(Action) override {}
  bool CanShowNoticePopup(const ViewController&) override { return false; }
  void ShowPolicyChangeNoticePopup(ViewController) override {}
  void ShowSunsetPhase1NoticePopup(ViewController) override {}
  void ShowSunsetPhase2NoticePopup(ViewController) override {}
  bool WhenAllResolved(Action onComplete) override {
    allResolved.SubscribeOnce([onComplete](const IComplianceBase*) { onComplete(); });
    return false;
  }
  bool WhenAgeGateVerified(Action onComplete) override {
    ageGate.SubscribeOnce([onComplete](const IComplianceBase*) { onComplete(); });
    return false;
  }
  bool TryGetAdapter(const std::type_info&, std::shared_ptr<Svc::Compliance::IComplianceAdapter>&) const override {
    return false;
  }
  std::shared_ptr<Svc::Compliance::IComplianceAdapter> GetAdapter(const std::type_info&) const override { return nullptr; }
  bool HasAdapter(const std::type_info&) const override { return false; }

  bool resolveWhileStarting = true;
  ComplianceEvent allResolved;
  ComplianceEvent ageGate;
};

class TVAppTest : public stavo::testing::EngineTest {
 protected:
  TVAppTest() { Clean(); }
  ~TVAppTest() override { Clean(); }

  static void Clean() {
    ServiceLocator::Instance().Destroy();
    Context::Destroy();
  }

  // The two gate services, the user id, analytics, the task scheduler, the crash reporter and the
  // AB-test service.
  TVAppServices Services() {
    TVAppServices services;
    services.user = [] { return std::make_shared<Svc::User::Testing::FixedUserService>(); };
    services.coreCompliance = [this] { return coreCompliance; };
    services.analytics = [this] { return analytics; };
    services.compliance = [this](const auto&) { return compliance; };
    services.taskScheduler = [] { return std::make_shared<TaskSchedulerService>(); };
    services.crashReporter = [] { return std::make_shared<Svc::CrashReporter::CrashReporterService>(); };
    services.abTest = [] { return std::make_shared<Svc::ABTest::ABTestService>(); };
    return services;
  }

  static std::shared_ptr<IContextInitializer> AnalyticsContextWriter();

  TVAppConfig Config(std::string appId = "plovixa", std::shared_ptr<IContextInitializer> initializer = AnalyticsContextWriter(),
                     std::string culture = "invariant") {
    return TVAppConfig(std::move(appId), {}, {}, {}, [this](auto&) { journal.push_back("boot flow completed"); },
                       [] {}, std::nullopt, true, culture, nullptr, false, std::move(initializer));
  }

  std::shared_ptr<CoreComplianceDouble> coreCompliance = std::make_shared<CoreComplianceDouble>();
  std::shared_ptr<ComplianceDouble> compliance = std::make_shared<ComplianceDouble>();
  std::shared_ptr<::testing::NiceMock<Svc::Analytics::Testing::MockAnalyticsService>> analytics =
      std::make_shared<::testing::NiceMock<Svc::Analytics::Testing::MockAnalyticsService>>();
  std::vector<std::string> journal;
};

// Writes the analytics context and, unless asked not to, the crash reporter's, as the game's
// initialiser does.
class AnalyticsContextInitializer final : public IContextInitializer {
 public:
  explicit AnalyticsContextInitializer(bool withCrashReporter = true) : withCrashReporter_(withCrashReporter) {}
  void Initialize() override {
    Context::GetInstance().CreateContext("AnalyticsService");
    if (!withCrashReporter_) return;
    auto options = std::make_shared<Svc::CrashReporter::Adapters::Bugsnag::CrashReporterBugsnagAdapterOptions>();
    options->ApiKey = "0123456789abcdef0123456789abcdef";
    Context::GetInstance().CreateContext("ctx/crashreporterservice");
    Context::GetInstance().PutData("ctx/crashreporterservice", "Adapter",
                                   Svc::CrashReporter::CrashReporterServiceConsts::AdapterNames::Bugsnag);
    Context::GetInstance().PutData("ctx/crashreporterservice", "AdapterOptions", options);
  }

 private:
  bool withCrashReporter_;
};

class ThrowingContextInitializer final : public IContextInitializer {
 public:
  void Initialize() override { throw std::runtime_error("no settings here"); }
};

inline std::shared_ptr<IContextInitializer> TVAppTest::AnalyticsContextWriter() {
  return std::make_shared<AnalyticsContextInitializer>();
}

}  // namespace TovelGames::Framework::Core::App::Testing
