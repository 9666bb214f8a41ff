/*
 * Builds a small scene in which tests can drive compliance dialogs. BuildTemplate creates the root
 * controller with one inactive canvas and view per slot, and each dialog fetches its view from
 * that root by its slot. A click on the answer button raises the view's event, which a subscribed
 * dialog turns into a result. The dialogs listen only between PreOpen and PostClose, so a click
 * outside that span gives no answer. The recording binding appends opened and dismissed moments to
 * one list, so a test can check their order across dialogs.
 */
#pragma once
// A small compliance UI template with test views and three test dialogs (plain, dismissible and
// auto-dismissible), and an analytics binding that records the dialog moments.

#include <memory>
#include <string>
#include <vector>

#include "Base/Event.h"
#include "Engine/Host/Engine.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Framework/Services/Compliance/Analytics/IAnalyticsBinding.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogAbstract.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogOptions.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogResults.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogRootViewController.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/ViewAbstract.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationKeys.h"

namespace TovelGames::Framework::Services::Compliance::DialogTesting {

// A view with a title label (regular weight), a button label (medium) and an answer button.
class TestView final : public ViewAbstract {
 public:
  // The base runs first, so the title set here is the one that stays. A view without a title label
  // is skipped.
  void Localize(ILocalization& localization) override {
    ViewAbstract::Localize(localization);
    if (auto* label = title.Get()) label->SetText(localization.GetDefault(LocalizationKeys::Notice_Title));
  }

  sys::Event<> OnAnswer;
  stavo::Ref<stavo::TextLabel> title;
  stavo::Ref<stavo::TextLabel> buttonLabel;
  stavo::Ref<stavo::Button> answerButton;
  // A test sets this to false to get a view that reports no medium labels; the empty list is then
  // returned even though buttonLabel is bound.
  bool listMediumLabels = true;

 protected:
  DialogRootViewController::Labels GetRegularFontObjects() const override { return {title}; }
  DialogRootViewController::Labels GetMediumFontObjects() const override {
    return listMediumLabels ? DialogRootViewController::Labels{buttonLabel} : DialogRootViewController::Labels{};
  }
};

// Anchors at opposite corners with a zero size delta make the rectangle exactly as large as its
// parent, whatever the screen size.
inline void FillScreen(stavo::SceneObject& object) {
  auto rect = object.AddComponent<stavo::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
}

// Top object → one canvas per slot → its view object with labels and an answer button on the left
// 100 x 100 pixels of the screen.
inline stavo::Ref<DialogRootViewController> BuildTemplate(stavo::Engine& engine, const std::vector<DialogViewSlot>& slots) {
  stavo::SceneObject& top = *engine.CreateObject("Compliance");
  auto root = top.AddComponent<DialogRootViewController>();
  root->BindFonts(std::make_shared<stavo::FontAsset>(stavo::FontAsset{"DefaultRegular"}),
                  std::make_shared<stavo::FontAsset>(stavo::FontAsset{"DefaultMedium"}),
                  std::make_shared<stavo::FontAsset>(stavo::FontAsset{"CustomRegular"}),
                  std::make_shared<stavo::FontAsset>(stavo::FontAsset{"CustomMedium"}));
  // The slot's number goes into the object names, so each slot's canvas, view and button can be
  // told apart in the scene.
  for (const DialogViewSlot slot : slots) {
    const std::string name = std::to_string(static_cast<int>(slot));
    stavo::SceneObject& canvas = *engine.CreateObject("Canvas" + name);
    canvas.GetTransform().SetParent(&top.GetTransform());
    canvas.AddComponent<stavo::Canvas>();
    FillScreen(canvas);
    stavo::SceneObject& viewObject = *engine.CreateObject("View" + name);
    viewObject.GetTransform().SetParent(&canvas.GetTransform());
    FillScreen(viewObject);
    auto view = viewObject.AddComponent<TestView>();
    view->title = viewObject.AddComponent<stavo::TextLabel>();
    stavo::SceneObject& button = *engine.CreateObject("Answer" + name);
    button.GetTransform().SetParent(&viewObject.GetTransform());
    auto rect = button.AddComponent<stavo::RectTransform>();
    // Anchors and pivot all sit at the same corner, so the size delta is the real size and the
    // button covers 0 to 100 on both axes.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({100, 100});
    view->buttonLabel = button.AddComponent<stavo::TextLabel>();
    view->answerButton = button.AddComponent<stavo::Button>();
    // The listener holds a plain pointer to the view, so it must not run once the view is
    // destroyed. The button is a child of the view's object.
    view->answerButton->AddClickListener([raw = view.Get()] { raw->OnAnswer.Raise(); });
    // View, canvas and, at the end, the top object are switched off, so whatever is active later
    // was activated after the template was built.
    viewObject.SetActive(false);
    canvas.SetActive(false);
    root->BindView(slot, viewObject);
  }
  top.SetActive(false);
  return root;
}

// Answers through its view's button with the result it was told to give, or when told directly.
template <class TBase, DialogViewSlot Slot>
class AnsweringDialog : public TBase {
 public:
  std::string TrackEventName() const override { return "test_screen"; }
  // Without a root controller the dialog gets no view; PreOpen and PostClose both allow for that.
  TestView* InitializeView() override {
    auto* root = this->RootViewController();
    return root ? root->template GetView<TestView>(Slot) : nullptr;
  }
  void PreOpen() override {
    TBase::PreOpen();
    if (TestView* view = this->View()) {
      // buttonResult is read when the click arrives, not here, so a test can still change it while
      // the dialog is open.
      subscription_ = view->OnAnswer.Subscribe([this] { Answer(buttonResult); });
    }
  }
  void PostClose() override {
    TBase::PostClose();
    // Each showing subscribes anew, so the old subscription has to go; otherwise a dialog opened
    // twice would raise two results for one click.
    if (TestView* view = this->View(); view && subscription_) view->OnAnswer.Unsubscribe(*subscription_);
    subscription_.reset();
  }
  void Answer(ResultType type) { this->RaiseResult(Result(type)); }

  ResultType buttonResult = ResultType::Success;

 private:
  // Holds a value only while the dialog listens to its view.
  std::optional<sys::SubscriptionId> subscription_;
};

class TestDialog final : public AnsweringDialog<DialogAbstract<TestView, NoOption, Result>, DialogViewSlot::TosDialog> {};
class TestDismissibleDialog final
    : public AnsweringDialog<DialogDismissibleAbstract<TestView, NoOption, Result>, DialogViewSlot::ErrorDialog> {};
// Differs from TestDialog in its slot and in the IAutoDismissibleDialog base, which marks it as a
// dialog that may give way to others.
class TestLoadingDialog final
    : public AnsweringDialog<DialogAbstract<TestView, NoOption, Result>, DialogViewSlot::LoadingDialog>,
      public IAutoDismissibleDialog {};

class RecordingAnalyticsBinding final : public IAnalyticsBinding {
 public:
  void Track(std::string_view, std::string_view, const std::optional<std::string>&) override {}
  void TrackConsent(std::string_view, std::string_view, std::string_view, std::string_view) override {}
  void TrackDialogOpened(const IDialogBase& dialog) override { moments.push_back("opened " + Name(dialog)); }
  void TrackDialogDismissed(const IDialogBase& dialog) override { moments.push_back("dismissed " + Name(dialog)); }
  void TrackAgeGate(std::string_view, std::string_view, const std::optional<std::string>&) override {}

  std::vector<std::string> moments;

 private:
  // The casts single out two types and everything else is named TestDialog, so a new test dialog
  // needs its own cast here to be told apart.
  static std::string Name(const IDialogBase& dialog) {
    if (dynamic_cast<const TestDismissibleDialog*>(&dialog)) return "TestDismissibleDialog";
    if (dynamic_cast<const TestLoadingDialog*>(&dialog)) return "TestLoadingDialog";
    return "TestDialog";
  }
};

}  // namespace TovelGames::Framework::Services::Compliance::DialogTesting
