// The privacy page shows the runner's privacy policy each time it opens, keeps the passive-mode
// preference, and sends the consent signals through the facade only as the engine context's own
// passive mode allows, saying what it did in a toast.

#include <gtest/gtest.h>

#include <string>

#include "Engine/Host/Valstash.h"
#include "Engine/Testing/UI/UiProbe.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/PointerClicks.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/Toggle.h"
#include "Sdk/Ads/DebugMenu/QADEUIPrivacyDataManager.h"
#include "Sdk/Ads/DebugMenu/UIToastManager.h"
#include "Sdk/Ads/DebugMenu/tests/StartedFacadeTest.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

using stavo::Ref;
using stavo::SceneObject;

// Taken from the page's class, so the test stores its values under the same key that the page
// reads.
constexpr std::string_view kKey = QADEUIPrivacyDataManager::ConsentManagementPassiveModeEnabledKey;

// "Privacy" (closed) with its three fields and the switch, and a toast beside it.
class PrivacyPanelTest : public StartedFacadeTest {
 protected:
  PrivacyPanelTest() {
    SceneObject& events = NewObject("EventSystem");
    events.AddComponent<stavo::EventSystem>();
    events.AddComponent<stavo::PointerClicks>();
    SceneObject& canvas = NewObject("Canvas");
    canvas.AddComponent<stavo::Canvas>();
    SceneObject& toastObject = Child(canvas, "Toasts");
    SceneObject& toastPanel = Child(toastObject, "Panel");
    toastObject.AddComponent<UIToastManager>(Ref<SceneObject>(toastPanel),
                                             Child(toastPanel, "Message").AddComponent<stavo::TextLabel>());

    SceneObject& panel = Child(canvas, "Privacy");
    // Closed before the page component is added, so the page is first enabled by a test's own
    // Open.
    panel.SetActive(false);
    QADEUIPrivacyDataManager::Fields fields{
        Child(panel, "SubjectToGDPR").AddComponent<stavo::InputField>(),
        Child(panel, "GDPRConsent").AddComponent<stavo::InputField>(),
        Child(panel, "CCPAConsent").AddComponent<stavo::InputField>(),
        Switch(panel)};
    // The page is handed the very object it sits on as its panel, which is why OnClose makes
    // "Privacy" itself disappear.
    page = panel.AddComponent<QADEUIPrivacyDataManager>(fields, PrivacyDataPanel{Ref<SceneObject>(panel)});
    // The handler takes no argument, so the toggle's new value is dropped here. The listener looks
    // up the page when the click comes.
    fields.passiveModeToggle->AddValueChangedListener([this](bool) { page->OnConsentManagementPassiveModeToggled(); });
  }

  Ref<stavo::Toggle> Switch(SceneObject& panel) {
    SceneObject& object = Child(panel, "PassiveMode");
    object.AddComponent<stavo::Image>();
    return object.AddComponent<stavo::Toggle>();
  }

  SceneObject& Child(SceneObject& parent, const std::string& name) {
    SceneObject& object = NewObject(name);
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    object.AddComponent<stavo::RectTransform>();
    return object;
  }

  void Open() {
    // Closing first makes this a real opening even when the page is already open, since activating
    // an active object would not enable it again. Both lookups pass true because the page may be
    // inactive.
    probe.Get("Privacy", true).SetActive(false);
    probe.Get("Privacy", true).SetActive(true);
  }
  bool SwitchShown() { return probe.Get("Privacy/PassiveMode").GetComponent<stavo::Toggle>()->isOn(); }
  // The toast the action made, or "-" when it made none.
  std::string ToastAfter(void (QADEUIPrivacyDataManager::*action)()) {
    (page.Get()->*action)();
    // Read before any frame is stepped, so the action must have put its toast up by the time it
    // returns.
    const std::string shown = probe.Exists("Toasts/Panel") ? probe.TextOf("Toasts/Panel/Message") : "-";
    // Lets the toast run out, with one more frame after it. Otherwise the next action's message
    // would queue behind this one and the old text would be read again.
    Host().Step(3.5);  // the toast's time is over
    Host().Step();
    return shown;
  }

  stavo::testing::UiProbe probe{Host()};
  Ref<QADEUIPrivacyDataManager> page;
};

TEST_F(PrivacyPanelTest, ThePolicyIsReadEachTimeThePageOpens) {
  sdk_->Answer("getPrivacyPolicy", std::string(R"({"gdprConsent":false,"isSubjectToGDPR":true,"ccpaConsent":true})"));
  Open();
  EXPECT_EQ(probe.TextOf("Privacy/CCPAConsent"), "True");
  EXPECT_EQ(probe.TextOf("Privacy/SubjectToGDPR"), "True");
  EXPECT_EQ(probe.TextOf("Privacy/GDPRConsent"), "False");

  // Flips all three values of the first answer, so a page that kept what it read at its first
  // opening would fail each check below.
  sdk_->Answer("getPrivacyPolicy", std::string(R"({"gdprConsent":true,"isSubjectToGDPR":false,"ccpaConsent":false})"));
  Open();
  EXPECT_EQ(probe.TextOf("Privacy/CCPAConsent"), "False");
  EXPECT_EQ(probe.TextOf("Privacy/SubjectToGDPR"), "False");
  EXPECT_EQ(probe.TextOf("Privacy/GDPRConsent"), "True");
  page->OnClose();
  EXPECT_FALSE(probe.Exists("Privacy"));
}

TEST_F(PrivacyPanelTest, ThePassiveModeSwitchShowsOnOnlyForAStoredOneAndStoresWhatItIsSetTo) {
  Open();
  // Nothing has been stored by the test yet, and a missing preference shows as off.
  EXPECT_FALSE(SwitchShown());
  // Exactly 1 counts as on; 2 shows off just as 0 does. The 1 comes last so that the switch is on
  // for the clicks that follow: the first click stores 0, the second stores 1 again.
  for (const auto& [stored, shown] : {std::pair{2, false}, std::pair{0, false}, std::pair{1, true}}) {
    stavo::Valstash::SetInt(kKey, stored);
    Open();
    EXPECT_EQ(SwitchShown(), shown) << stored;
  }
  probe.Click("Privacy/PassiveMode");
  EXPECT_EQ(stavo::Valstash::GetInt(kKey), 0);
  // A static query, so it can be asked without a page and has to agree with the stored number.
  EXPECT_FALSE(QADEUIPrivacyDataManager::IsCmpPassiveModeEnabled());
  probe.Click("Privacy/PassiveMode");
  EXPECT_EQ(stavo::Valstash::GetInt(kKey), 1);
  EXPECT_TRUE(QADEUIPrivacyDataManager::IsCmpPassiveModeEnabled());
}

TEST_F(PrivacyPanelTest, ConsentSignalsGoOutOnlyInTheContextsPassiveModeAndEachSaysSo) {
  Open();
  using P = QADEUIPrivacyDataManager;
  // The context has not been touched yet and is passive at this point, which is why these three
  // signals go out.
  EXPECT_EQ(ToastAfter(&P::OnSignalReadyToCollectConsent), "Signalled the CMP to collect consent");
  EXPECT_EQ(ToastAfter(&P::OnSignalReadyToApplyConsent), "Signalled the CMP to apply consent");
  EXPECT_EQ(ToastAfter(&P::OnSignalNotSubjectToGdpr), "Signalled the CMP that the player is not subject to GDPR");
  // The consent manager refuses its dialog in passive mode, and the page says why.
  EXPECT_EQ(ToastAfter(&P::OnShowConsentSettingsDialog),
            "Failed to show consent dialog: ShowConsentSettingsDialog cannot be invoked when Passive Mode is enabled");

  // The stored preference does not make the context passive.
  facade_->qadeContext()->SetEnableCmpPassiveMode(false);
  // Stored as on while the context has just been set to not passive. The two values disagree, so
  // the refusals below show that the context decides and not the preference.
  stavo::Valstash::SetInt(kKey, 1);
  // Collecting consent goes out in either mode; applying it and the GDPR signal are refused
  // outside passive mode.
  EXPECT_EQ(ToastAfter(&P::OnSignalReadyToCollectConsent), "Signalled the CMP to collect consent");
  EXPECT_EQ(ToastAfter(&P::OnSignalReadyToApplyConsent),
            "Consent can only be applied imperatively when CMP Passive Mode is enabled");
  EXPECT_EQ(ToastAfter(&P::OnSignalNotSubjectToGdpr),
            "Signalling the CMP that the player is not subject to GDPR can only be done when CMP Passive Mode is "
            "enabled");
}

}  // namespace
}  // namespace Qalvi::QADE::DebugMenu
