/*
 * Starts an engine world with an event system, instantiates the compliance template in it and
 * gives the root view to a scripted platform layer. The localization and the dialog manager share
 * that layer, so a test that asks for a view gets the object the manager's dialogs draw on. Frames
 * advance only when a test steps them, which makes the moment between a click and the finished
 * close observable. The notice double follows the real controllers: it is given the queue,
 * initialized, and on Show enqueues itself with callbacks that raise its events.
 */
#pragma once
// What the notice tests share: the real dialog queue over the real compliance UI template with the
// English texts, and a policy-change notice of the shared base's own texts.

#include <memory>
#include <optional>
#include <string>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/UI/EventSystem.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogManager.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/ComplianceTemplate.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogRootViewController.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"
#include "Source/Framework/Services/Compliance/LegalTexts/Localization.h"
#include "Source/Framework/Services/Compliance/Notices/IInternalNoticeViewAdapter.h"
#include "Source/Framework/Services/Compliance/Notices/PolicyChangeNoticeViewControllerAbstract.h"
#include "Source/Framework/Services/Compliance/tests/DialogTestSupport.h"
#include "Source/Framework/Services/Compliance/tests/LegalTextsTestSupport.h"

namespace TovelGames::Framework::Services::Compliance::NoticeTesting {

// Buttons take clicks only while an event system handles input.
inline void AddEventSystem(stavo::Engine& engine) { engine.CreateObject("EventSystem")->AddComponent<stavo::EventSystem>(); }

inline stavo::Ref<DialogRootViewController> InstantiateComplianceTemplate(stavo::Engine& engine) {
  const stavo::Ref<stavo::SceneObject> top = ComplianceTemplate::Prefab().Instantiate(engine.GetWorld(), {}, {});
  return top->GetComponent<DialogRootViewController>();
}

class NoticeDialogTest : public stavo::testing::EngineTest {
 protected:
  // The members are already built here, and the manager holds the same platform layer, so the root
  // view set on it is in place before the manager is initialized.
  NoticeDialogTest() {
    AddEventSystem(GetEngine());
    localization->Initialize();
    platform->rootView = InstantiateComplianceTemplate(GetEngine());
    manager->Initialize();
  }

  template <class TView>
  TView& ViewOf(DialogViewSlot slot) {
    auto view = platform->rootView->ViewObject(slot)->GetComponent<TView>();
    // Reports a slot that does not hold a TView. An ASSERT cannot be used, since it returns
    // without a value and this function has to return a reference.
    EXPECT_TRUE(view);
    return *view;
  }
  // A button has no text of its own here; the caption is the text component found below its scene
  // object.
  static std::string Caption(const stavo::Ref<stavo::Button>& button) {
    return DialogViewLayout::ChildText(button->GetSceneObject())->text();
  }
  void Step(int frames = 1) { Host().RunFrames(frames); }

  // The declaration order is the construction order: the localization takes the platform layer,
  // and the manager takes all three objects above it.
  std::shared_ptr<DialogTesting::ScriptedPlatformLayer> platform = std::make_shared<DialogTesting::ScriptedPlatformLayer>();
  std::shared_ptr<Localization> localization = std::make_shared<Localization>(DialogTesting::BagWithUser(), platform);
  std::shared_ptr<DialogTesting::RecordingAnalyticsBinding> analytics =
      std::make_shared<DialogTesting::RecordingAnalyticsBinding>();
  std::shared_ptr<DialogManager> manager = std::make_shared<DialogManager>(localization, platform, analytics);
};

// The shared base's texts, an open window and its own keys.
class BasePolicyChangeNotice final : public PolicyChangeNoticeViewControllerAbstract, public IInternalNoticeViewAdapter {
 public:
  void SetDialogManager(std::shared_ptr<IDialogManager> dialogManager) override { dialogManager_ = dialogManager; }
  // SetDialogManager must come first, with a real DialogManager that the test keeps alive, as the
  // notice holds it weakly.
  void Show(IComplianceService*) override {
    auto* dialogs = dynamic_cast<DialogManager*>(dialogManager_.lock().get());
    // The callbacks capture self by value, so the queue keeps the notice alive while it waits or
    // shows, even if the test drops the pointer it got. Their order is link, shown, dismissed.
    const auto self = std::static_pointer_cast<BasePolicyChangeNotice>(SharedSelf());
    dialogs->EnqueuePolicyChangeDialog(self, [self] { self->OnPolicyLink(); }, [self] { self->OnShow(); },
                                       [self] { self->OnDismiss(); });
  }
  void Close(IComplianceService*) override {}
  std::optional<sys::DateTime> GetEffectivenessDateFrom() override { return std::nullopt; }
  std::optional<sys::DateTime> GetEffectivenessDateTo() override { return std::nullopt; }
  std::string GetPolicyUrl() override { return "https://example.test/policy"; }
  std::string GetShownPersistencyKey() override { return "base_notice_shown"; }
  std::string GetShownTimestampPersistencyKey() override { return "base_notice_closed"; }

 private:
  // Weak because the queue holds callbacks that own the notice; an owning pointer back would close
  // a cycle.
  std::weak_ptr<IDialogManager> dialogManager_;
};

}  // namespace TovelGames::Framework::Services::Compliance::NoticeTesting
