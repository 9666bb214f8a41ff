/*
 * Builds the world a compliance test runs in before any compliance service exists. The fixture's
 * constructor wipes the process-wide singletons, creates the contexts, writes the signing secret
 * and loads the supporting services, in that order. A test then passes the fixture's factory to
 * the orchestrator, which asks it for components and gets doubles that append to journals, lists
 * and counters. The test reads these back through the shared pointers the fixture keeps. Only the
 * factory, the persistence and the qid stub are held as members, so the other services cannot be
 * steered from a test.
 */
#pragma once
// The compliance service's surroundings for its tests: the services of its bag as small doubles in a
// fresh service container, a factory whose components record what the orchestrator asks of them, and
// the settings context the game's context initialiser writes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Consent/UsercentricsPlatform.h"
#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"
#include "Source/Framework/Services/Compliance/Analytics/IAnalyticsBinding.h"
#include "Source/Framework/Services/Compliance/ComplianceFactoryProvider.h"
#include "Source/Framework/Services/Compliance/IComplianceFactoryProvider.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/Dialogs/IDialogManager.h"
#include "Source/Framework/Services/Compliance/LegalTexts/ILocalization.h"
#include "Source/Framework/Services/Compliance/Platform/IPlatformLayer.h"
#include "Source/Framework/Services/Compliance/Testing/SunsetActivationTesting.h"
#include "Source/Framework/Services/Compliance/ULM/IULMPrefetchService.h"
#include "Source/Framework/Services/Compliance/tests/NullDialogManager.h"
#include "Source/Framework/Services/Compliance/tests/MockComplianceRest.h"
#include "Source/Framework/Services/CoreCompliance/CoreComplianceContext.h"
#include "Source/Framework/Services/CoreCompliance/TRVNCoreComplianceService.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/QApi/IQApiService.h"
#include "Source/Framework/Services/QId/IQidService.h"
#include "Source/Framework/Services/QdkImpl/IQdkService.h"
#include "Source/Framework/Services/User/IUserService.h"

namespace TovelGames::Framework::Services::Compliance::Testing {

// The public fields are both controls and results. `online` is read at each call, so a test can
// flip it after the start and the next query sees the new value.
class RecordingPlatformLayer final : public IPlatformLayer {
 public:
  LanguageChangedEvent& OnSystemLanguageChanged() override { return languageChanged_; }
  std::string AppName() const override { return "Plovix"; }
  // Returns a present, default-constructed value, not an empty optional, so callers take the path
  // where a language was resolved.
  std::optional<LanguageResolveData> Language() const override { return LanguageResolveData{}; }
  void Initialize(const Core::Context&) override { ++initializations; }
  stavo::Ref<DialogRootViewController> LoadDialogRootView() override { return {}; }
  // Clears the output before reporting failure, so a value the caller left in `text` cannot pass
  // for a loaded resource.
  bool TryLoadTextResource(std::string_view, std::optional<std::string>& text) const override {
    text.reset();
    return false;
  }
  bool IsInternetReachable() const override { return online; }
  void OpenURL(const std::string& url) override { openedUrls.push_back(url); }
  void Quit() override {}
  std::string GetSystemLanguage() const override { return "English"; }

  bool online = true;
  int initializations = 0;
  std::vector<std::string> openedUrls;

 private:
  LanguageChangedEvent languageChanged_;
};

// Writes into a journal it does not own: the factory that creates it holds the vector and has to
// outlive every manager it handed out.
class RecordingDialogManager final : public Testing::NullDialogManager {
 public:
  explicit RecordingDialogManager(std::vector<std::string>& journal) : journal_(journal) {}
  void Initialize() override { journal_.push_back("dialog manager initialized"); }
  void Destroy() override { journal_.push_back("dialog manager destroyed"); }

 private:
  std::vector<std::string>& journal_;
};

class RecordingAnalyticsBinding final : public IAnalyticsBinding {
 public:
  // Joins type and step with a slash and drops the third argument: "tos_notice" and
  // "terms_of_services" are kept as "tos_notice/terms_of_services".
  void Track(std::string_view type, std::string_view step, const std::optional<std::string>&) override {
    tracked.push_back(std::string(type) + "/" + std::string(step));
  }
  // This and the next three calls leave no trace, so an empty `tracked` proves only that Track was
  // not called.
  void TrackConsent(std::string_view, std::string_view, std::string_view, std::string_view) override {}
  void TrackDialogOpened(const IDialogBase&) override {}
  void TrackDialogDismissed(const IDialogBase&) override {}
  void TrackAgeGate(std::string_view, std::string_view, const std::optional<std::string>&) override {}

  std::vector<std::string> tracked;
};

// Holds no texts and no state. Lookups echo the key, so a test that sees a text sees which key was
// asked for, and a switch reports success while the current language stays English.
class SilentLocalization final : public ILocalization {
 public:
  LocalizationNames Default() const override { return LocalizationNames::EN; }
  std::optional<LocalizationNames> Current() const override { return LocalizationNames::EN; }
  bool IsCurrentNonLatinAlphabet() const override { return false; }
  void Initialize() override {}
  void Switch(LocalizationNames) override {}
  bool TrySwitch(LocalizationNames) override { return true; }
  std::string GetDefault(std::string_view key, const std::vector<sys::Object>&) override { return std::string(key); }
  LocalizationTextBuilder GetBuilder(std::string_view key) override { return {std::string(key), std::string(key)}; }
  void RegisterLocalizationView(ILocalizationView&) override {}
  void UnregisterLocalizationView(ILocalizationView&) override {}
  void NotifyLocalizationViews() override {}
  std::vector<LocalizationNames> GetAllLocalizations() const override { return {LocalizationNames::EN}; }
  void Extend(LocalizationNames, const std::vector<LocalizationPair>&) override {}
};

// The built-in regime adapters, under doubles that replace only the supporting components.
class ComponentDoublesFactoryProvider : public IComplianceFactoryProvider {
 public:
  // Each adapter creator forwards to the one real provider in `adapters_`, so a test that goes
  // through them exercises production adapters. The supporting components are left to the derived
  // class.
  std::shared_ptr<Adapter::ITOSAdapter> CreateTOSAdapter() override { return adapters_.CreateTOSAdapter(); }
  std::shared_ptr<Adapter::UKAADC::IUKAADCAdapter> CreateUKAADCAdapter() override { return adapters_.CreateUKAADCAdapter(); }
  std::shared_ptr<Adapter::IGDPRAdapter> CreateGDPRAdapter() override { return adapters_.CreateGDPRAdapter(); }
  std::shared_ptr<Adapter::ICCPAAdapter> CreateCCPAAdapter() override { return adapters_.CreateCCPAAdapter(); }
  std::shared_ptr<Adapter::IPreInitializationAdapter> CreatePreInitializationAdapter() override { return adapters_.CreatePreInitializationAdapter(); }
  std::shared_ptr<Adapter::IPrivacySettingsAdapter> CreatePrivacySettingsAdapter(ComplianceServiceConsts::DeleteDataFromDevice callback) override { return adapters_.CreatePrivacySettingsAdapter(std::move(callback)); }
  std::shared_ptr<Adapter::INoticeAdapter> CreatePolicyChangeAdapter(std::shared_ptr<ILocalization> localization) override { return adapters_.CreatePolicyChangeAdapter(std::move(localization)); }
  std::shared_ptr<Adapter::IULMAdapter> CreateULMAdapter() override { return adapters_.CreateULMAdapter(); }
 private:
  ComplianceFactoryProvider adapters_;
};

// Hands out one platform layer, analytics binding and REST client, and a new dialog manager per call.
class RecordingFactoryProvider final : public ComponentDoublesFactoryProvider {
 public:
  // Ignores the service it is given and returns the object made with the factory. Tests can
  // therefore configure or inspect the binding, the platform layer and the REST client before the
  // orchestrator has asked for them.
  std::shared_ptr<IAnalyticsBinding> CreateAnalyticsBinding(std::shared_ptr<Analytics::IAnalyticsService>) override {
    return analyticsBinding;
  }
  std::shared_ptr<IDialogManager> CreateDialogManager(std::shared_ptr<ILocalization>, std::shared_ptr<IPlatformLayer>,
                                                      std::shared_ptr<IAnalyticsBinding>) override {
    // Noted before the manager exists, so a normal start of a dialog queue reads "dialog manager
    // created", then "dialog manager initialized". A second "created" entry means that a second
    // queue was built.
    journal.push_back("dialog manager created");
    return std::make_shared<RecordingDialogManager>(journal);
  }
  std::shared_ptr<ILocalization> CreateLocalization(std::shared_ptr<const ComplianceServiceInternalProvider>,
                                                    std::shared_ptr<IPlatformLayer>) override {
    return std::make_shared<SilentLocalization>();
  }
  std::shared_ptr<IPlatformLayer> CreatePlatformLayer() override { return platformLayer; }
  std::shared_ptr<IComplianceRestInternal> CreateRestInternal(std::string sharedSecret,
                                                              std::shared_ptr<IPlatformLayer>) override {
    // The parameter hides the member of the same name, so `this->` is needed for the value to
    // reach the field.
    this->sharedSecret = std::move(sharedSecret);
    return rest;
  }

  // Shared by reference with each dialog manager from this factory. Clearing it is fine while
  // managers live, as they refer to the vector itself and not to its elements.
  std::vector<std::string> journal;
  std::shared_ptr<RecordingPlatformLayer> platformLayer = std::make_shared<RecordingPlatformLayer>();
  std::shared_ptr<RecordingAnalyticsBinding> analyticsBinding = std::make_shared<RecordingAnalyticsBinding>();
  // A nice mock lets calls without an expectation pass silently, so tests state only the REST
  // calls they care about.
  std::shared_ptr<::testing::NiceMock<MockComplianceRest>> rest =
      std::make_shared<::testing::NiceMock<MockComplianceRest>>();
  // Stays empty until a REST client is requested, which tells "never asked for" apart from "asked
  // for with an empty secret".
  std::optional<std::string> sharedSecret;
};

class StubUserService final : public Core::AbstractService, public User::IUserService {
 public:
  std::string GetUserId() override { return "player-1"; }
  bool IsFirstInstall() override { return false; }
  void Delete() override {}
};

// Answers with `qid`, or fails when there is none; counts the requests.
class StubQidService final : public Core::AbstractService, public QId::IQidService {
 public:
  // Calls back before it returns, so a test can assert on the outcome right after triggering the
  // request. Either callback may be empty and is then skipped.
  void Get(SuccessCallback onSuccess, ErrorCallback onError) override {
    ++requests;
    if (qid && onSuccess) onSuccess(*qid);
    if (!qid && onError) onError();
  }
  // Gives an already completed task and does not touch `requests`, which counts only calls to Get.
  sys::Task<std::optional<std::string>> GetAsync() override { return sys::Task<>::FromResult(qid); }

  // Read at request time. Resetting it after the services are loaded still turns the next request
  // into a failure.
  std::optional<std::string> qid = "qid-7";
  int requests = 0;
};

// The callback forms drop both callbacks, so a caller waiting for a location hears neither success
// nor failure.
class StubQApiService final : public Core::AbstractService, public QApi::IQApiService {
 public:
  void GetLocation(OnSuccess<QApi::QGetLocationResponse>, OnFail) override {}
  ResponseTask<QApi::QGetLocationResponse> GetLocationAsync() override { return {}; }
  void GetLocationInsistent(OnSuccess<QApi::QGetLocationResponse>, OnFail) override {}
  ResponseTask<QApi::QGetLocationResponse> GetLocationInsistentAsync() override { return {}; }
};

class StubQdkService final : public Core::AbstractService, public QdkImpl::IQdkService {
 public:
  // Takes the return type from the interface's own declaration, so the stub follows it if that
  // type changes, as long as the type can be built from empty braces.
  auto Qdk() const -> decltype(std::declval<const QdkImpl::IQdkService&>().Qdk()) override { return {}; }
  bool IsLoggedIn() const override { return false; }
  sys::Task<bool> Login() override { return sys::Task<>::FromResult(false); }
};

// Behaves as a prefetch that is off: there is no configuration and no assignments, Fetch raises
// nothing, and WhenFetched returns false and discards the callback.
class StubULMPrefetchService final : public Core::AbstractService, public IULMPrefetchService {
 public:
  sys::Event<>& OnFetched() override { return fetched_; }
  bool DidQueriedOnce() const override { return false; }
  bool InProgress() const override { return false; }
  std::shared_ptr<ULMInfraConfig> InfraConfig() const override { return nullptr; }
  std::shared_ptr<ULMAssignments> Assignments() const override { return nullptr; }
  bool PrefetchEnabled() const override { return false; }
  void Fetch() override {}
  bool WhenFetched(std::function<void()>, bool) override { return false; }
  bool IsAssignmentValid(const std::shared_ptr<ULMAssignments>&, std::string_view,
                         std::shared_ptr<ULMAssignment>&) const override {
    return false;
  }

 private:
  // Has to be a member because OnFetched returns a reference to it.
  sys::Event<> fetched_;
};

// Each test gets fresh services, contexts and doubles. The compliance service itself is not loaded
// here, so a test can still change settings, stored values and expectations before the start.
class ComplianceServiceTest : public stavo::testing::EngineTest {
 protected:
  static constexpr const char* kSecret = "0123456789abcdefABCDEF0123456789";

  // Member initialisers have run by now, so `persistence_` and `qid_` can go into the batch. The
  // contexts must be created before PutSetting writes into one of them, and the secret is in place
  // before any service loads.
  ComplianceServiceTest() {
    // Also done at the start, since an earlier test in the same process may have left singletons
    // filled.
    Clean();
    auto& context = Core::Context::GetInstance();
    context.CreateContext(CoreCompliance::TRVNCoreComplianceServiceConts::Context::Name);
    context.CreateContext(ComplianceServiceConsts::Context::Name);
    PutSetting(ComplianceServiceConsts::Context::KeyTApiAppSecret, std::string(kSecret));
    Core::ServiceLocator::Instance().LoadServices(
        Core::ServiceBatch()
            .Add<Persistence::IPersistencyService>(persistence_)
            .Add<User::IUserService>(std::make_shared<StubUserService>())
            .Add<Analytics::IAnalyticsService>(std::make_shared<::testing::NiceMock<Analytics::Testing::MockAnalyticsService>>())
            .Add<CoreCompliance::ITRVNCoreComplianceService>(std::make_shared<CoreCompliance::TRVNCoreComplianceService>())
            .Add<QId::IQidService>(qid_)
            .Add<QApi::IQApiService>(std::make_shared<StubQApiService>())
            .Add<QdkImpl::IQdkService>(std::make_shared<StubQdkService>())
            .Add<IULMPrefetchService>(std::make_shared<StubULMPrefetchService>()));
  }
  // The body runs before the members are destroyed, so the services are torn down while the
  // factory and its journal still exist. A dialog manager destroyed during this can still write
  // its entry.
  ~ComplianceServiceTest() override {
    Clean();
  }

  // Services go before the context, so one that consults its settings while shutting down still
  // finds them.
  static void Clean() {
    Core::ServiceLocator::Instance().Destroy();
    Core::Context::Destroy();
    stavo::UsercentricsPlatform::Shared().Reset();
  }

  // Writes into the compliance context, which the constructor has created. Tests set switches
  // before loading the service, because they examine what its start makes of them.
  static void PutSetting(std::string_view key, sys::Object value) {
    Core::Context::GetInstance().PutData(ComplianceServiceConsts::Context::Name, key, std::move(value), true);
  }
  static void RemoveSetting(std::string_view key) {
    Core::Context::GetInstance().RemoveData(ComplianceServiceConsts::Context::Name, key);
  }

  // Declared first, so it is in place before the other members are built and is the last of them
  // to go.
  SunsetActivationTesting sunset_{SunsetState::None};
  std::shared_ptr<RecordingFactoryProvider> factory_ = std::make_shared<RecordingFactoryProvider>();
  std::shared_ptr<Persistence::PersistencyService> persistence_ = Persistence::Testing::NewPreferencesPersistence();
  std::shared_ptr<StubQidService> qid_ = std::make_shared<StubQidService>();
};

}  // namespace TovelGames::Framework::Services::Compliance::Testing
