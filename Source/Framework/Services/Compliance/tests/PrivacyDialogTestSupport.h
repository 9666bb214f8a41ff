/*
 * Builds the scene, localisation and dialog manager that dialog tests share. The root view that
 * the constructor hands to the platform is also the one ViewIn searches, so a test presses buttons
 * on the very views the manager shows. Tests move time forward with Step and read the funnel as
 * text lines in the order of the calls.
 */
#pragma once
// A dialog queue over the real compliance UI template in English, with an event system so the views'
// buttons take clicks, and an analytics binding that records the funnel.

#include <memory>
#include <string>
#include <vector>

#include "Engine/Testing/EngineTest.h"
#include "Engine/UI/EventSystem.h"
#include "Source/Framework/Services/Compliance/Analytics/IAnalyticsBinding.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogManager.h"
#include "Source/Framework/Services/Compliance/Dialogs/IDialogBase.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/ComplianceTemplate.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogRootViewController.h"
#include "Source/Framework/Services/Compliance/LegalTexts/Localization.h"
#include "Source/Framework/Services/Compliance/tests/LegalTextsTestSupport.h"

namespace TovelGames::Framework::Services::Compliance::DialogTesting {

// Records "track type/step", "opened name" and "dismissed name" by the dialogs' funnel names.
class FunnelJournal final : public IAnalyticsBinding {
 public:
  // The third argument is dropped, so calls that differ in nothing else give equal lines.
  void Track(std::string_view type, std::string_view step, const std::optional<std::string>&) override {
    lines.push_back("track " + std::string(type) + "/" + std::string(step));
  }
  void TrackConsent(std::string_view, std::string_view, std::string_view, std::string_view) override {}
  // A dialog is recorded when its options ask for it, so a missing line can also mean an untracked
  // dialog.
  void TrackDialogOpened(const IDialogBase& dialog) override {
    if (HasFlag(dialog.TrackingOptions(), AnalyticsOptions::OnOpen))
      lines.push_back("opened " + dialog.TrackEventName());
  }
  void TrackDialogDismissed(const IDialogBase& dialog) override {
    if (HasFlag(dialog.TrackingOptions(), AnalyticsOptions::OnDismiss))
      lines.push_back("dismissed " + dialog.TrackEventName());
  }
  void TrackAgeGate(std::string_view, std::string_view, const std::optional<std::string>&) override {}

  std::vector<std::string> lines;
};

class PrivacyDialogTest : public stavo::testing::EngineTest {
 protected:
  // The root view is on the platform before the manager initialises, so a manager that asks for it
  // then gets the real one.
  PrivacyDialogTest() {
    NewObject("EventSystem").AddComponent<stavo::EventSystem>();
    localization->Initialize();
    const stavo::Ref<stavo::SceneObject> top = ComplianceTemplate::Prefab().Instantiate(GetEngine().GetWorld(), {}, {});
    platform->rootView = top->GetComponent<DialogRootViewController>();
    manager->Initialize();
  }

  // TView must sit on the slot's own object; a missing component is reported as a test failure.
  template <class TView>
  TView& ViewIn(DialogViewSlot slot) {
    auto view = platform->rootView->ViewObject(slot)->GetComponent<TView>();
    EXPECT_TRUE(view);
    return *view;
  }
  void Step(int frames = 1) { Host().RunFrames(frames); }

  // The order of these members matters: localization is built from platform, and manager from both
  // of them and funnel.
  std::shared_ptr<ScriptedPlatformLayer> platform = std::make_shared<ScriptedPlatformLayer>();
  std::shared_ptr<Localization> localization = std::make_shared<Localization>(BagWithUser(), platform);
  std::shared_ptr<FunnelJournal> funnel = std::make_shared<FunnelJournal>();
  std::shared_ptr<DialogManager> manager = std::make_shared<DialogManager>(localization, platform, funnel);
  // Left to derived fixtures, which write their own events here.
  std::vector<std::string> journal;
};

}  // namespace TovelGames::Framework::Services::Compliance::DialogTesting
