// The notice regime through the compliance service: the sunset notice holding the start-up, the
// policy-change notice shown once within its window, and the links the notices open.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Core/Time/DateTimeUtils.h"
#include "Source/Framework/Services/Compliance/Adapters/NoticeAdapter.h"
#include "Source/Framework/Services/Compliance/ComplianceService.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceInternal.h"
#include "Source/Framework/Services/Compliance/Dialogs/PolicyChangeDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/SunsetDialog.h"
#include "Source/Framework/Services/Compliance/Notices/SunsetNoticePhase1ViewController.h"
#include "Source/Framework/Services/Compliance/Notices/TOSNoticeViewController.h"
#include "Source/Framework/Services/Compliance/Utils/ComplianceDebugUtils.h"
#include "Source/Framework/Services/Compliance/tests/ComplianceServiceTestSupport.h"
#include "Source/Framework/Services/Compliance/tests/NoticeTestSupport.h"

namespace TovelGames::Framework::Services::Compliance::Testing {
namespace {

using Core::ServiceLocator;
using Settings = ComplianceServiceConsts::Context;

// A fresh compliance template at every load, since the boot's dialog queue destroys its own.
class TemplatePlatformLayer final : public IPlatformLayer {
 public:
  LanguageChangedEvent& OnSystemLanguageChanged() override { return languageChanged_; }
  std::string AppName() const override { return "Plovix"; }
  // Returns a present optional holding default data, which is different from returning no
  // language.
  std::optional<LanguageResolveData> Language() const override { return LanguageResolveData{}; }
  void Initialize(const Core::Context&) override {}
  stavo::Ref<DialogRootViewController> LoadDialogRootView() override {
    // Builds the template in whichever engine is current, so one has to be current when the dialog
    // queue asks for its root view.
    return NoticeTesting::InstantiateComplianceTemplate(stavo::Engine::Current());
  }
  bool TryLoadTextResource(std::string_view, std::optional<std::string>& text) const override {
    text.reset();
    return false;
  }
  bool IsInternetReachable() const override { return true; }
  // Records the address instead of opening it, so tests can compare the exact list of pages,
  // including an empty one.
  void OpenURL(const std::string& url) override { openedUrls.push_back(url); }
  void Quit() override {}
  std::string GetSystemLanguage() const override { return "English"; }

  std::vector<std::string> openedUrls;

 private:
  LanguageChangedEvent languageChanged_;
};

// The recording components, but the real dialog queue over the real template.
class NoticeFactoryProvider final : public ComponentDoublesFactoryProvider {
 public:
  // Keeps only a reference, so the recording provider has to outlive this object.
  explicit NoticeFactoryProvider(RecordingFactoryProvider& recording) : recording_(recording) {}

  std::shared_ptr<IAnalyticsBinding> CreateAnalyticsBinding(std::shared_ptr<Analytics::IAnalyticsService> service) override {
    return recording_.CreateAnalyticsBinding(std::move(service));
  }
  std::shared_ptr<IDialogManager> CreateDialogManager(std::shared_ptr<ILocalization> localization,
                                                      std::shared_ptr<IPlatformLayer> platformLayer,
                                                      std::shared_ptr<IAnalyticsBinding> analyticsBinding) override {
    // Keeps a second owner of the queue so that tests can reach its current dialog and views. A
    // later call replaces it, and it stays null until the first call.
    dialogManager = std::make_shared<DialogManager>(std::move(localization), std::move(platformLayer),
                                                    std::move(analyticsBinding));
    return dialogManager;
  }
  std::shared_ptr<ILocalization> CreateLocalization(std::shared_ptr<const ComplianceServiceInternalProvider> bag,
                                                    std::shared_ptr<IPlatformLayer> platformLayer) override {
    return recording_.CreateLocalization(std::move(bag), std::move(platformLayer));
  }
  // Hands out the same platform each time, so the addresses recorded during a test are the ones
  // read from this provider.
  std::shared_ptr<IPlatformLayer> CreatePlatformLayer() override { return platformLayer; }
  std::shared_ptr<IComplianceRestInternal> CreateRestInternal(std::string sharedSecret,
                                                              std::shared_ptr<IPlatformLayer> platform) override {
    return recording_.CreateRestInternal(std::move(sharedSecret), std::move(platform));
  }

  std::shared_ptr<TemplatePlatformLayer> platformLayer = std::make_shared<TemplatePlatformLayer>();
  // The latest queue the orchestrator asked for.
  std::shared_ptr<DialogManager> dialogManager;

 private:
  RecordingFactoryProvider& recording_;
};

// Gives the same instant as local and as UTC time, so results do not depend on the time zone of
// the machine.
class FixedClock final : public Core::Time::IDateTimeProvider {
 public:
  explicit FixedClock(sys::DateTime now) : now_(now) {}
  sys::DateTime Now() const override { return now_; }
  sys::DateTime UtcNow() const override { return now_; }

 private:
  sys::DateTime now_;
};

// A dated notice that is not shown once.
class DatedNotice final : public NoticeViewControllerAbstract, public virtual INoticeViewControllerDateRanged {
 public:
  // An empty bound leaves that side of the window open: with only a begin date the notice has no
  // last day.
  DatedNotice(std::optional<sys::DateTime> from, std::optional<sys::DateTime> to) : from_(from), to_(to) {}
  void Show(IComplianceService*) override {}
  void Close(IComplianceService*) override {}
  std::optional<std::string> GetLocalization(const NoticeTextKey&) override { return std::nullopt; }
  std::optional<sys::DateTime> GetEffectivenessDateFrom() override { return from_; }
  std::optional<sys::DateTime> GetEffectivenessDateTo() override { return to_; }

 private:
  std::optional<sys::DateTime> from_;
  std::optional<sys::DateTime> to_;
};

// Sets the UTC kind explicitly, so these dates are not read as local time when compared or
// converted to epoch seconds.
sys::DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return sys::DateTime(year, month, day, hour, minute, second, 0, sys::DateTimeKind::Utc);
}

class NoticeAdapterTest : public ComplianceServiceTest {
 protected:
  NoticeAdapterTest() { NoticeTesting::AddEventSystem(GetEngine()); }
  // SetClock installs its provider through a static call, so it outlives the test object; clearing
  // it here keeps a fixed date out of the next test.
  ~NoticeAdapterTest() override { ComplianceDebugUtils::SetDateTimeProvider(nullptr); }

  // Loads a compliance service whose only adapter is the real notice adapter. Put the sunset phase
  // and settings in place before calling this, because the boot notice is decided during the load
  // and the tests look for its dialog straight afterwards.
  std::shared_ptr<IComplianceService> Load() {
    auto internal = std::make_shared<ComplianceServiceInternal>(
        nullptr,
        [](const auto&, const std::shared_ptr<ILocalization>& localization) {
          // Created once and captured by the registration's factory, so each call of that factory
          // returns the same adapter.
          auto adapter = std::make_shared<Adapter::NoticeAdapter>(localization);
          return std::vector<ComplianceAdapterRegistration>{
              {&typeid(Adapter::INoticeAdapter), [adapter] { return adapter; }, std::nullopt}};
        },
        noticeFactory_);
    ServiceLocator::Instance().LoadServices(
        Core::ServiceBatch().Add<IComplianceService>(std::make_shared<ComplianceService>(internal)));
    return ServiceLocator::Instance().GetService<IComplianceService>();
  }
  template <class TView>
  TView& ViewOf(DialogViewSlot slot) {
    // Dereferences every step without a check, so call it only after a dialog was shown: until
    // then the dialog manager is null.
    return *noticeFactory_.dialogManager->RootViewController()->ViewObject(slot)->GetComponent<TView>();
  }
  SunsetDialogView& SunsetView() { return ViewOf<SunsetDialogView>(DialogViewSlot::SunsetDialog); }
  // None when the start showed no dialog: the service makes its dialog manager for the first one.
  IDialogBase* CurrentDialog() const {
    return noticeFactory_.dialogManager ? noticeFactory_.dialogManager->Current() : nullptr;
  }
  static void SetClock(sys::DateTime now) { ComplianceDebugUtils::SetDateTimeProvider(std::make_shared<FixedClock>(now)); }
  // The tests run one frame after a click before they look at its effects.
  void Step() { Host().RunFrames(1); }

  // The base class is constructed before this member, so the factory it refers to already exists.
  NoticeFactoryProvider noticeFactory_{*factory_};
  // Captures the notice adapter's logger only, which lets tests compare the whole error list
  // without lines from other classes.
  Core::Testing::LogCapture logs_{&Core::Logging::Logger::Factory::Create<Adapter::NoticeAdapter>()};
};

TEST_F(NoticeAdapterTest, InPhaseOneTheStartWaitsUntilThePlayerClosesTheNotice) {
  SunsetActivationTesting phase1(SunsetState::Phase1);
  PutSetting(Settings::KeySunsetNoticePhase2StartDate, sys::Object(Utc(2025, 3, 1)));
  const auto service = Load();
  ASSERT_NE(dynamic_cast<SunsetDialog*>(CurrentDialog()), nullptr);
  // The open dialog alone holds the start: the same check turns true once the notice is closed.
  EXPECT_FALSE(service->IsAllResolved());

  ASSERT_TRUE(SunsetView().closeButton->Click());
  Step();

  EXPECT_TRUE(service->IsAllResolved());
  // Closing with the close button must not open the learn-more page as a side effect.
  EXPECT_TRUE(noticeFactory_.platformLayer->openedUrls.empty());
}

TEST_F(NoticeAdapterTest, WithoutASettledPhaseOrWithTheBootNoticeSwitchedOffTheStartGoesOn) {
  // The phase object works on a separate, empty container, so no phase is settled when the service
  // loads.
  ServiceLocator unsettledContainer;
  SunsetActivationTesting unsettled(unsettledContainer);
  EXPECT_TRUE(Load()->IsAllResolved());
  EXPECT_EQ(CurrentDialog(), nullptr);
}

TEST_F(NoticeAdapterTest, InPhaseTwoTheBootNoticeCanBeSwitchedOff) {
  SunsetActivationTesting phase2(SunsetState::Phase2);
  // Phase two is active here, so it is this setting that keeps the dialog away; the start then
  // resolves without waiting for the player.
  PutSetting(Settings::KeySunsetDisablePopupOnBoot, sys::Object(true));
  EXPECT_TRUE(Load()->IsAllResolved());
  EXPECT_EQ(CurrentDialog(), nullptr);
}

TEST_F(NoticeAdapterTest, LearnMoreOpensTheConfiguredPageAndClosesTheNotice) {
  SunsetActivationTesting phase2(SunsetState::Phase2);
  PutSetting(Settings::KeySunsetNoticePhase2StartDate, sys::Object(Utc(2025, 3, 1)));
  PutSetting(Settings::KeySunsetLearnMoreLink, sys::Object(std::string("http://example.test/privacy/policy")));
  const auto service = Load();
  ASSERT_TRUE(SunsetView().linkButton->Click());
  Step();
  EXPECT_EQ(noticeFactory_.platformLayer->openedUrls, (std::vector<std::string>{"http://example.test/privacy/policy"}));
  EXPECT_TRUE(service->IsAllResolved());
}

TEST_F(NoticeAdapterTest, AMissingLearnMorePageOpensNothingAndTheStartStillGoesOn) {
  SunsetActivationTesting phase1(SunsetState::Phase1);
  PutSetting(Settings::KeySunsetNoticePhase2StartDate, sys::Object(Utc(2025, 3, 1)));
  // No learn-more link was configured. The click still has to close the notice, otherwise the
  // start would wait forever, and the error names the setting that was not found.
  const auto service = Load();
  ASSERT_TRUE(SunsetView().linkButton->Click());
  Step();
  EXPECT_TRUE(noticeFactory_.platformLayer->openedUrls.empty());
  EXPECT_TRUE(service->IsAllResolved());
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs_.Errors(), "'SunsetLearnMoreLink'"));
}

TEST_F(NoticeAdapterTest, TheTermsNoticeIsShownOnceAndItsClosingIsStored) {
  const auto service = Load();
  const sys::DateTime now = Utc(2024, 2, 1, 12, 30, 15);
  // Fixed before the notice is shown, so the closing date can be compared exactly: 12:30:15 on 1
  // February 2024 is stored as 1706790615 epoch seconds.
  SetClock(now);
  service->ShowPolicyChangeNoticePopup(std::make_shared<TOSNoticeViewController>());
  ASSERT_NE(dynamic_cast<PolicyChangeDialog*>(CurrentDialog()), nullptr);
  EXPECT_FALSE(persistence_->GetBool("tos_change_shown", false)) << "stored only when closed";

  // Following the link counts as closing: the click opens the terms page and also leads to the
  // shown flag and the closing date being stored.
  ASSERT_TRUE(ViewOf<PolicyChangeDialogView>(DialogViewSlot::PolicyChangeDialog).linkButton->Click());
  Step();

  EXPECT_EQ(noticeFactory_.platformLayer->openedUrls,
            (std::vector<std::string>{std::string(ComplianceServiceConsts::Urls::BrannockTermsOfService)}));
  EXPECT_TRUE(persistence_->GetBool("tos_change_shown", false));
  EXPECT_EQ(persistence_->GetLong("tos_change_closed_date", 0), Core::Time::DateTimeExtensions::ToEpochSeconds(now));

  // A new controller has no memory of the first showing, so the refusal must come from the stored
  // flag.
  const auto again = std::make_shared<TOSNoticeViewController>();
  EXPECT_FALSE(service->CanShowNoticePopup(again));
  // Showing checks the same condition itself, so a caller that skips the question still gets no
  // dialog. The manager exists by now, so the null below means its queue is empty.
  service->ShowPolicyChangeNoticePopup(again);
  EXPECT_EQ(CurrentDialog(), nullptr);
  EXPECT_FALSE(again->IsShowing());
}

TEST_F(NoticeAdapterTest, ADatedNoticeShowsFromItsFirstToItsLastSecond) {
  const auto service = Load();
  const sys::DateTime from = Utc(2024, 6, 1);
  const sys::DateTime to = Utc(2024, 6, 30, 23, 59, 59);
  const sys::TimeSpan second = sys::TimeSpan::FromSeconds(1);
  struct Case {
    std::optional<sys::DateTime> from;
    std::optional<sys::DateTime> to;
    sys::DateTime now;
    bool shown;
  };
  // Both bounds belong to the window. With an end of 23:59:59 on 30 June, that second still shows
  // the notice and 00:00:00 on 1 July does not; one second before the begin is refused as well. A
  // missing bound never refuses, as 2099 and 2000 show.
  const std::vector<Case> cases = {
      {from, to, from, true},          {from, to, to, true},
      {from, to, from + sys::TimeSpan::FromSeconds(-1), false}, {from, to, to + second, false},
      {from, std::nullopt, Utc(2099, 1, 1), true}, {std::nullopt, to, Utc(2000, 1, 1), true},
      {std::nullopt, std::nullopt, Utc(2024, 1, 1), true},
  };
  for (const Case& c : cases) {
    // Adds the case's time to a failure message, since all cases share one expectation.
    SCOPED_TRACE(c.now.ToString());
    SetClock(c.now);
    EXPECT_EQ(service->CanShowNoticePopup(std::make_shared<DatedNotice>(c.from, c.to)), c.shown);
  }
  // Being outside the window is a normal refusal, so unlike an invalid window it logs nothing.
  EXPECT_TRUE(logs_.Errors().empty());
}

TEST_F(NoticeAdapterTest, AnEmptyOrReversedWindowAndANoneNoticeAreRefusedAsErrors) {
  const auto service = Load();
  SetClock(Utc(2024, 6, 1));
  // The clock equals both bounds, so an inclusive comparison alone would accept this notice. It is
  // refused because the begin has to lie strictly before the end.
  EXPECT_FALSE(service->CanShowNoticePopup(std::make_shared<DatedNotice>(Utc(2024, 6, 1), Utc(2024, 6, 1))));
  EXPECT_FALSE(service->CanShowNoticePopup(std::make_shared<DatedNotice>(Utc(2024, 7, 1), Utc(2024, 6, 1))));
  EXPECT_FALSE(service->CanShowNoticePopup(nullptr));
  // Comparing the full list also fixes the order and shows that each of the three refusals logs
  // exactly one error.
  EXPECT_EQ(logs_.Errors(),
            (std::vector<std::string>{
                "Dates are invalid for Notice: 'DatedNotice'. Begin date cannot be equal or greater than the End date.",
                "Dates are invalid for Notice: 'DatedNotice'. Begin date cannot be equal or greater than the End date.",
                "Notice Popup should not be a NULL object."}));
}

TEST_F(NoticeAdapterTest, ASunsetNoticeAskedForAsAPolicyChangeIsRefused) {
  const auto service = Load();
  // The kind of notice is checked before anything is queued, so no dialog appears and the single
  // error names the class that was passed.
  service->ShowPolicyChangeNoticePopup(std::make_shared<SunsetNoticePhase1ViewController>());
  EXPECT_EQ(CurrentDialog(), nullptr);
  EXPECT_EQ(logs_.Errors(),
            (std::vector<std::string>{"'SunsetNoticePhase1ViewController' is not a Policy Change Notice Popup."}));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance::Testing
