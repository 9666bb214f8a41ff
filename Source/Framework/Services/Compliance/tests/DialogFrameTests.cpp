// The dialog frame: one canvas of the template on at a time, logos, font swaps by alphabet, and a
// dialog without a view.

#include <gtest/gtest.h>

#include "Engine/Testing/EngineTest.h"
#include "Engine/UI/Canvas.h"
#include "Source/Framework/Services/Compliance/LegalTexts/Localization.h"
#include "Source/Framework/Services/Compliance/tests/DialogTestSupport.h"
#include "Source/Framework/Services/Compliance/tests/LegalTextsTestSupport.h"

namespace TovelGames::Framework::Services::Compliance {
namespace {

using namespace DialogTesting;

// Checks how views, their canvases and the root controller act together in a small template with
// two slots. A view needs its root before it can show; showing makes its canvas the root's current
// one, and resetting gives both up. The root applies its sorting order as it switches canvases, so
// the order of calls decides which value a canvas gets. Labels and logos are changed through the
// same objects, and a dialog with no view goes through the same calls.
class DialogFrameTest : public stavo::testing::EngineTest {
 protected:
  DialogFrameTest() {
    // Two slots are enough to switch from one canvas to another. The order 7 is set before a
    // canvas is current, so the first activation has a recognisable value to apply.
    root = BuildTemplate(GetEngine(), {DialogViewSlot::TosDialog, DialogViewSlot::ErrorDialog});
    root->GetSceneObject().SetActive(true);
    root->SetSortingOrder(7);
  }
  stavo::Ref<stavo::SceneObject> CanvasOf(DialogViewSlot slot) {
    // The slot holds the view's object, and the canvas is that object's parent.
    return stavo::Ref<stavo::SceneObject>(root->ViewObject(slot)->GetTransform().Parent()->GetSceneObject());
  }
  TestView& ViewOf(DialogViewSlot slot) { return *root->ViewObject(slot)->GetComponent<TestView>(); }

  stavo::Ref<DialogRootViewController> root;
};

TEST_F(DialogFrameTest, OnlyOneCanvasIsOnAndItGetsTheSortingOrder) {
  const auto a = CanvasOf(DialogViewSlot::TosDialog);
  const auto b = CanvasOf(DialogViewSlot::ErrorDialog);
  root->SetActiveCanvas(a);
  EXPECT_TRUE(a->ActiveSelf());
  EXPECT_EQ(a->GetComponent<stavo::Canvas>()->sortingOrder(), 7);

  // The new order is only remembered here: canvas a keeps 7, and b receives 9 when it becomes
  // current.
  root->SetSortingOrder(9);
  root->SetActiveCanvas(a);  // already current: not even the sorting order changes
  EXPECT_EQ(a->GetComponent<stavo::Canvas>()->sortingOrder(), 7);

  root->SetActiveCanvas(b);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_TRUE(b->ActiveSelf());
  EXPECT_TRUE(root->GetSceneObject().ActiveSelf());  // the shared parent stays on
  EXPECT_EQ(b->GetComponent<stavo::Canvas>()->sortingOrder(), 9);

  // An empty reference turns off the current canvas and the shared parent with it.
  root->SetActiveCanvas({});
  EXPECT_FALSE(b->ActiveSelf());
  EXPECT_FALSE(root->GetSceneObject().ActiveSelf());
  // Clearing again with no current canvas is allowed and changes nothing.
  root->SetActiveCanvas({});
  EXPECT_FALSE(root->CurrentCanvas());
}

TEST_F(DialogFrameTest, ShowDismissAndResetDriveTheViewAndItsCanvas) {
  TestView& view = ViewOf(DialogViewSlot::TosDialog);
  // Without a root the view has no one to switch its canvas on, so showing is refused.
  EXPECT_THROW(view.Show(), sys::InvalidOperationException);
  view.SetRootViewController(*root);
  view.Show();
  EXPECT_TRUE(view.IsVisible());
  EXPECT_TRUE(view.GetSceneObject().ActiveSelf());
  EXPECT_EQ(root->CurrentCanvas(), CanvasOf(DialogViewSlot::TosDialog));
  // Dismissing hides the view but leaves the canvas on; turning that off is left to Reset().
  view.Dismiss();
  EXPECT_FALSE(view.IsVisible());
  EXPECT_TRUE(CanvasOf(DialogViewSlot::TosDialog)->ActiveSelf());
  view.Reset();
  EXPECT_FALSE(root->CurrentCanvas());
  // Reset() has also dropped the root, so the view is back in its initial state and must be given
  // one again.
  EXPECT_THROW(view.Show(), sys::InvalidOperationException);
}

TEST_F(DialogFrameTest, AViewRefusesARootOfAnotherClass) {
  // Fulfils the whole interface, so it compiles as an argument; the refusal can come only from the
  // check of the concrete class at run time.
  struct OtherRoot final : IDialogRootViewController {
    void SetCurrentView(IDialogView*) override {}
    void SetSortingOrder(std::int16_t) override {}
    void SetIsPrototype(bool) override {}
    stavo::SceneObject* ViewObject(DialogViewSlot) const override { return nullptr; }
    void DestroyAll() override {}
  } other;
  EXPECT_THROW(ViewOf(DialogViewSlot::TosDialog).SetRootViewController(other), sys::InvalidCastException);
}

TEST_F(DialogFrameTest, LogosFollowThePrototypeFlag) {
  const auto image = [](const char* name) { return std::make_shared<stavo::Sprite>(stavo::Sprite{name}); };
  root->BindLogos(image("default"), image("defaultAgeGate"), image("prototype"), image("prototypeAgeGate"));
  EXPECT_EQ(root->Logo()->name, "default");
  EXPECT_EQ(root->LogoAgeGate()->name, "defaultAgeGate");
  // The logos were bound once, and the flag alone selects the pair, so nothing is bound again.
  root->SetIsPrototype(true);
  EXPECT_EQ(root->Logo()->name, "prototype");
  EXPECT_EQ(root->LogoAgeGate()->name, "prototypeAgeGate");
}

TEST_F(DialogFrameTest, LabelsTakeTheCustomFontsInNonLatinLanguagesAndTheDefaultOnesBack) {
  auto platform = std::make_shared<ScriptedPlatformLayer>();
  Localization localization(BagWithUser(), platform);
  localization.Initialize();
  TestView& view = ViewOf(DialogViewSlot::TosDialog);
  view.SetRootViewController(*root);

  // The Japanese pass comes first so that the labels carry custom fonts which the French pass then
  // has to replace.
  localization.Switch(LocalizationNames::JP);
  view.Localize(localization);
  EXPECT_EQ(view.title->font()->name, "CustomRegular");
  EXPECT_EQ(view.buttonLabel->font()->name, "CustomMedium");
  EXPECT_EQ(view.title->text(), "お知らせ");

  localization.Switch(LocalizationNames::FR);
  // Takes the button label out of the view's list. It keeps the custom font from the Japanese
  // pass, which shows that Localize() changes the fonts of listed labels only.
  view.listMediumLabels = false;
  view.Localize(localization);
  EXPECT_EQ(view.title->font()->name, "DefaultRegular");
  EXPECT_EQ(view.buttonLabel->font()->name, "CustomMedium");  // not listed: untouched
}

// The smallest dialog that can be built: it tracks no name and owns its view as a member, so the
// pointer it returns is valid as long as the dialog is.
class NoViewDialog final : public DialogAbstract<NoView, NoOption, Result> {
 public:
  std::string TrackEventName() const override { return ""; }
  NoView* InitializeView() override { return &view_; }

 private:
  NoView view_;
};

TEST_F(DialogFrameTest, ADialogWithoutAViewGoesThroughItsLifeCycleHarmlessly) {
  auto platform = std::make_shared<ScriptedPlatformLayer>();
  Localization localization(BagWithUser(), platform);
  localization.Initialize();
  NoViewDialog dialog;
  // The root comes first, then initialisation and registration, then opening. The second half
  // undoes this in reverse, from closing to Reset().
  dialog.SetRootViewController(root.Get());
  dialog.Initialize();
  dialog.RegisterLocalization(localization);
  dialog.PreOpen();
  dialog.Open();
  // Sent while the dialog is open and still registered, so the language notice has to cope with
  // the absent view too.
  localization.NotifyLocalizationViews();
  dialog.Close();
  dialog.PostClose();
  dialog.UnregisterLocalization(localization);
  dialog.Reset();
  EXPECT_FALSE(dialog.View()->IsVisible());
  EXPECT_FALSE(root->CurrentCanvas());
  // The class does not override its tracking options, so this is the value it inherits.
  EXPECT_EQ(dialog.TrackingOptions(), AnalyticsOptions::Default);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance
