// Every compliance screen of the UI template drawn headless at the reference resolution, in a Latin, a
// long-worded and a CJK language: each shown button is drawn where it takes taps, inside the panel; each
// text fits its rectangle and keeps clear of the other texts and buttons. With PLOVIX_RENDER_DIR set,
// each screen is also written there as a PNG.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Host/Screen.h"
#include "Engine/Input/Touch.h"
#include "Engine/Rendering/PixelSurface.h"
#include "Engine/Rendering/PngCodec.h"
#include "Engine/Rendering/SceneRenderer.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/PointerClicks.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScreenRect.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIRaycast.h"
#include "Source/Framework/Core/Time/DateTimeUtils.h"
#include "Source/Framework/Services/Compliance/Dialogs/AgeSelectionDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/CCPAConsentDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogResults.h"
#include "Source/Framework/Services/Compliance/Dialogs/GDPRDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/HardAgeGateDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/PrivacySettingsDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/ShowPersonalDataDialog.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/AgeSelectionView.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/GDPRDialogView.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/ShowPersonalDataDialogViews.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationKeys.h"
#include "Source/Framework/Services/Compliance/tests/TOSAgeGateTestSupport.h"

namespace TovelGames::Framework::Services::Compliance::Testing {
namespace {

using Adapter::ConsentStatus;

// The name becomes part of the test name and of the picture's file name, so it has to be unique
// and made of letters, digits and underscores. The slot must be the one the enqueued dialog opens
// in, because the test looks for the view there.
struct Screen {
  const char* name;
  DialogViewSlot slot;
  std::function<void(DialogManager&)> enqueue;
};

// Makes a callback that drops its result, for screens that are looked at and not answered. TResult
// has to be spelled out at the call, as no argument exists to deduce it from.
template <class TResult>
IDialogManager::ResultCallback<TResult> Ignore() {
  return [](const TResult&) {};
}

const std::vector<Screen>& Screens() {
  // Built once at the first call and kept until the program ends. The looks hold pointers to these
  // elements, so the vector must not be changed after it is built.
  static const std::vector<Screen> screens{
      {"terms", DialogViewSlot::TosDialog, [](DialogManager& m) { m.EnqueueTOSDialog(false, Ignore<Result>()); }},
      {"age_selection", DialogViewSlot::AgeSelectionDialog,
       [](DialogManager& m) { m.EnqueueAgeSelectionDialog(Ignore<AgeSelectionDialogResult>(), true); }},
      {"hard_age_gate_counting", DialogViewSlot::HardAgeGateDialog,
       [](DialogManager& m) {
         // The gate ends 86400 seconds, one day, after the moment of enqueuing, so it is still
         // counting down when drawn. The clock is read inside the lambda; read while the table is
         // built, it would already be older by the time the test runs.
         m.EnqueueHardAgeGateDialog("player-42", Core::Time::DateTimeUtils::GetCurrentEpochSeconds() + 86400,
                                    Ignore<HardAgeGateDialogResult>(), true);
       }},
      {"hard_age_gate_update", DialogViewSlot::HardAgeGateDialog,
       [](DialogManager& m) { m.EnqueueHardAgeGateDialog("player-42", std::nullopt, Ignore<HardAgeGateDialogResult>(), true); }},
      {"gdpr_boot", DialogViewSlot::GdprConsentDialog,
       [](DialogManager& m) { m.EnqueueGDPRDialog(ConsentStatus::NoResponse, Ignore<GDPRConsentDialogResult>(), true); }},
      {"gdpr_settings", DialogViewSlot::GdprConsentDialog,
       [](DialogManager& m) { m.EnqueueGDPRDialog(ConsentStatus::Accept, Ignore<GDPRConsentDialogResult>(), false); }},
      {"ccpa_consent", DialogViewSlot::CcpaConsentDialog,
       [](DialogManager& m) { m.EnqueueCCPAConsentDialog(ConsentStatus::Accept, Ignore<CCPAConsentDialogResult>()); }},
      {"ccpa_confirmation", DialogViewSlot::CcpaConsentConfirmationDialog,
       [](DialogManager& m) {
         m.EnqueueCCPAConsentConfirmationDialog(ConsentStatus::Deny, Ignore<CCPAConsentDialogResult>());
       }},
      {"privacy_settings", DialogViewSlot::PrivacySettingsDialog,
       [](DialogManager& m) {
         // This entry and the next fill the same slot with different flags and consent, so the one
         // view is measured in two arrangements.
         m.EnqueuePrivacySettingsDialog(true, true, ConsentStatus::Accept, Ignore<PrivacySettingsDialogResult>(), true);
       }},
      {"privacy_settings_short", DialogViewSlot::PrivacySettingsDialog,
       [](DialogManager& m) {
         m.EnqueuePrivacySettingsDialog(false, false, ConsentStatus::Deny, Ignore<PrivacySettingsDialogResult>(), true);
       }},
      {"show_data_email", DialogViewSlot::ShowPersonalDataDialog,
       [](DialogManager& m) { m.EnqueueShowPersonalDataDialog(false, Ignore<ShowPersonalDataDialogResult>(), [] {}); }},
      {"show_data_code", DialogViewSlot::ShowPersonalDataConfirmationDialog,
       [](DialogManager& m) {
         m.EnqueueShowPersonalDataConfirmationDialog("player@example.com", false, Ignore<ShowPersonalDataDialogResult>(),
                                                     [] {});
       }},
      {"show_data_success", DialogViewSlot::ShowPersonalDataSuccessDialog,
       [](DialogManager& m) { m.EnqueueShowPersonalDataSuccessDialog([] {}); }},
      {"delete_data", DialogViewSlot::DeletePersonalDataDialog,
       [](DialogManager& m) { m.EnqueueDeletePersonalDataDialog(Ignore<Result>(), [] {}); }},
      {"delete_data_confirmation", DialogViewSlot::DeletePersonalDataConfirmationDialog,
       [](DialogManager& m) { m.EnqueueDeletePersonalDataConfirmationDialog(Ignore<Result>(), [] {}); }},
      {"delete_data_success", DialogViewSlot::DeletePersonalDataSuccessDialog,
       [](DialogManager& m) { m.EnqueueDeletePersonalDataSuccessDialog([] {}); }},
      {"error", DialogViewSlot::ErrorDialog, [](DialogManager& m) { m.EnqueueErrorDialog(ErrorType::Default, [] {}); }},
      {"connection_error", DialogViewSlot::ErrorDialog,
       [](DialogManager& m) { m.EnqueueErrorDialog(ErrorType::ConnectionError, [] {}); }},
      {"loading", DialogViewSlot::LoadingDialog, [](DialogManager& m) { m.EnqueueLoading(); }},
  };
  return screens;
}

// Holds a pointer into the static table, so copies are cheap and stay valid for the whole run.
struct Look {
  const Screen* screen;
  LocalizationNames language;
};

// The terms screen in German becomes "terms_DE". Every language other than EN and DE is named JP,
// so a further language needs a branch here, or two tests would get the same name.
std::string NameOf(const Look& look) {
  const char* language = look.language == LocalizationNames::EN ? "EN" : look.language == LocalizationNames::DE ? "DE" : "JP";
  return std::string(look.screen->name) + "_" + language;
}

// The comparisons are strict, so rectangles that merely touch do not overlap: with x from 0 to 10
// and from 10 to 20, the test 10 < 10 fails.
bool Overlap(const stavo::ScreenRect& a, const stavo::ScreenRect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Edges may coincide, so a button flush with the panel's border still counts as inside. There is
// no tolerance for rounding.
bool Inside(const stavo::ScreenRect& inner, const stavo::ScreenRect& outer) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x && inner.max.y <= outer.max.y;
}

// The walk starts at the object itself, so an object is within itself. A button hit directly and
// one hit through its caption therefore both pass.
bool IsWithin(const stavo::SceneObject& object, const stavo::SceneObject& ancestor) {
  for (const stavo::Transform* at = &object.GetTransform(); at != nullptr; at = at->Parent()) {
    if (&at->GetSceneObject() == &ancestor) return true;
  }
  return false;
}

// The object must have a RectTransform, since the component is dereferenced without a check.
stavo::ScreenRect RectOf(const stavo::SceneObject& object) {
  return stavo::ScreenRectOf(*object.GetComponent<stavo::RectTransform>());
}

// Where the label puts ink; nothing for an empty or blank text.
std::optional<stavo::ScreenRect> InkOf(const stavo::TextLabel& label) {
  std::optional<stavo::ScreenRect> ink;
  for (const stavo::LaidOutGlyph& glyph : label.layout().glyphs) {
    // Glyphs without area, such as spaces, would stretch the rectangle over places where nothing
    // is drawn.
    if (glyph.ink.size().x <= 0 || glyph.ink.size().y <= 0) continue;
    // The first glyph with ink starts the rectangle and each later one widens it: {0, 0} to {10,
    // 12} joined with {8, 2} to {20, 15} gives {0, 0} to {20, 15}.
    ink = ink ? stavo::ScreenRect{{std::min(ink->min.x, glyph.ink.min.x), std::min(ink->min.y, glyph.ink.min.y)},
                                  {std::max(ink->max.x, glyph.ink.max.x), std::max(ink->max.y, glyph.ink.max.y)}}
              : glyph.ink;
  }
  return ink;
}

class DialogLookTest : public DialogQueueTest, public ::testing::WithParamInterface<Look> {
 protected:
  DialogLookTest() {
    // English raises no change, as it is the language the fixture starts in. The others are
    // switched before the dialog is enqueued, so its view opens with the texts of that language.
    if (GetParam().language != LocalizationNames::EN) platform->languageChanged.Raise(LanguageResolveData{GetParam().language, true});
    GetParam().screen->enqueue(*manager);
    // A few frames pass before anything is measured, so that opening the view and laying it out
    // are over.
    Step(3);
  }

  stavo::SceneObject& ViewObject() { return *platform->rootView->ViewObject(GetParam().screen->slot); }
  // The panel the view is drawn on, or the whole screen for a view without one.
  stavo::ScreenRect PanelRect() {
    // Just the direct children are searched, and the name must match exactly. A panel nested
    // deeper would not be found, and the checks would then use the screen's edges.
    for (const stavo::Transform* child : ViewObject().GetTransform().Children()) {
      if (child->GetSceneObject().Name() == "Panel") return RectOf(child->GetSceneObject());
    }
    return {{0, 0}, {static_cast<float>(stavo::Screen::width()), static_cast<float>(stavo::Screen::height())}};
  }

  void Draw() {
    stavo::PixelSurface surface(stavo::Screen::width(), stavo::Screen::height());
    // The screen is rendered whether or not a folder is set, so drawing is exercised in each run.
    // The variable decides only about the file, for example dialog_terms_DE.png.
    stavo::RenderScreen(surface);
    if (const char* folder = std::getenv("PLOVIX_RENDER_DIR")) {
      stavo::WritePngFile(surface, std::filesystem::path(folder) / ("dialog_" + NameOf(GetParam()) + ".png"));
    }
  }
};

TEST_P(DialogLookTest, ButtonsTakeTapsWhereTheyAreDrawnAndTextsFitWithoutOverlapping) {
  stavo::SceneObject& view = ViewObject();
  // In a hidden view the loops below would find no active button or label and pass without having
  // checked anything.
  ASSERT_TRUE(view.ActiveInHierarchy());
  // Drawn ahead of the checks, so the picture is already written if an assertion ends the test
  // early.
  Draw();
  const stavo::ScreenRect panel = PanelRect();

  std::vector<stavo::Ref<stavo::Button>> buttons;
  for (const auto& button : view.GetComponentsInChildren<stavo::Button>()) {
    // Hidden buttons belong to states that are not on screen. They would take no tap and would
    // count as obstacles for texts that are really free.
    if (button->GetSceneObject().ActiveInHierarchy()) buttons.push_back(button);
  }
  for (const auto& button : buttons) {
    stavo::SceneObject& object = button->GetSceneObject();
    SCOPED_TRACE(object.Name());
    const stavo::ScreenRect rect = RectOf(object);
    EXPECT_TRUE(Inside(rect, panel)) << "the button sticks out of the panel";
    // For a button from {100, 40} to {300, 100} the ray goes through {200, 70}. Whatever lies on
    // top there takes the tap, so a view covering the button is noticed.
    const stavo::UIRaycastHit hit = stavo::UIRaycast::TopTargetAt((rect.min + rect.max) * 0.5f);
    // This has to be an assertion, because the hit object is dereferenced in the next check and in
    // its message.
    ASSERT_NE(hit.object, nullptr) << "nothing takes a tap on the button's middle";
    EXPECT_TRUE(IsWithin(*hit.object, object)) << hit.object->Name() << " takes the tap on the button's middle";
  }

  // The owner decides what is compared: texts with the same owner are not held against each other,
  // nor a caption against its own button.
  struct Text {
    const stavo::TextLabel* label;
    stavo::ScreenRect ink;
    const stavo::SceneObject* owner;  // the button it captions, or the label's own object
  };
  std::vector<Text> texts;
  for (const auto& label : view.GetComponentsInChildren<stavo::TextLabel>()) {
    const stavo::SceneObject& object = label->GetSceneObject();
    if (!object.ActiveInHierarchy()) continue;
    const auto ink = InkOf(*label);
    if (!ink) continue;
    SCOPED_TRACE(object.Name() + ": " + label->plainText());
    // Text in a scroll area may be longer than what is visible, so the fit and panel checks apply
    // only to labels outside one.
    const stavo::ScrollRect* scroll = object.GetComponentInParent<stavo::ScrollRect>().Get();
    if (scroll == nullptr) {
      EXPECT_TRUE(label->layout().fits) << "the text does not fit its rectangle";
      EXPECT_TRUE(Inside(*ink, panel)) << "the text runs out of the panel";
    }
    // A label owns itself until it is found inside an active button. Were buttons nested, the last
    // one in the list that contains the label would be taken.
    const stavo::SceneObject* owner = &object;
    for (const auto& button : buttons) {
      if (IsWithin(object, button->GetSceneObject())) owner = &button->GetSceneObject();
    }
    // Of a scrolled text just the part within the scroll area counts. The rest is cut off on
    // screen and cannot collide with the buttons below it.
    const stavo::ScreenRect visible = scroll ? ink->Intersect(RectOf(scroll->GetSceneObject())) : *ink;
    texts.push_back({label.Get(), visible, owner});
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // Starting at i + 1 compares each pair once and no text with itself: three texts give the
    // pairs 0-1, 0-2 and 1-2.
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      if (texts[i].owner == texts[j].owner) continue;
      EXPECT_FALSE(Overlap(texts[i].ink, texts[j].ink))
          << "'" << texts[i].label->plainText() << "' overlaps '" << texts[j].label->plainText() << "'";
    }
    for (const auto& button : buttons) {
      if (texts[i].owner == &button->GetSceneObject()) continue;
      // The text is compared with the button's whole rectangle and not just its caption, since the
      // button's background would meet the text as well.
      EXPECT_FALSE(Overlap(texts[i].ink, RectOf(button->GetSceneObject())))
          << "'" << texts[i].label->plainText() << "' runs under " << button->GetSceneObject().Name();
    }
  }
}

// Taps put down and lifted where the screen draws the controls, delivered as the event system's
// pointer input.
class DialogTapTest : public DialogQueueTest {
 protected:
  // Queued touches become clicks through this component, which is added to the event system that
  // the base fixture has already made current.
  DialogTapTest() { stavo::EventSystem::current()->GetSceneObject().AddComponent<stavo::PointerClicks>(); }

  void TapOn(const stavo::SceneObject& object) {
    const stavo::ScreenRect rect = RectOf(object);
    const stavo::Vector2 middle = (rect.min + rect.max) * 0.5f;
    // Began and Ended each get a frame of their own, so the press is known before the release
    // arrives at the same point.
    Host().Input().QueueTouch(0, stavo::TouchPhase::Began, middle);
    Step();
    Host().Input().QueueTouch(0, stavo::TouchPhase::Ended, middle);
    Step();
  }
  // The colour drawn at mid-height a tenth of the way in from the left edge, beside a centred caption.
  static stavo::Rgba8 DrawnAt(const stavo::SceneObject& object) {
    const stavo::ScreenRect rect = RectOf(object);
    stavo::PixelSurface screen(stavo::Screen::width(), stavo::Screen::height());
    stavo::RenderScreen(screen);
    // For a rectangle from x 100 to 300 this is 120, which hits the background and not the letters
    // of the caption.
    const float x = rect.min.x + 0.1f * rect.size().x;
    const float y = (rect.min.y + rect.max.y) * 0.5f;
    // Screen coordinates grow upwards while the surface's rows run down from the top, so y is
    // mirrored: on a surface 100 high, y 30 is read from row 69. The point must lie on the screen.
    return screen.at(static_cast<int>(x), screen.height() - 1 - static_cast<int>(y));
  }
  // Green has to lead both red and blue by more than 40. A pixel of 60, 180, 70 passes, while
  // white and the greys, with equal channels, do not.
  static bool Green(stavo::Rgba8 pixel) { return pixel.g > pixel.r + 40 && pixel.g > pixel.b + 40; }
};

// The consent switch turns green with its handle at the far end when tapped, and its status word follows.
TEST_F(DialogTapTest, ATappedSwitchSlidesItsHandleAndTurnsGreen) {
  // Deny opens the dialog with the switch off, which gives the tap a visible change to make.
  manager->EnqueueGDPRDialog(ConsentStatus::Deny, Ignore<GDPRConsentDialogResult>(), false);
  Step();
  auto& view = dialogs_.ViewOn<GDPRDialogView>(DialogViewSlot::GdprConsentDialog);
  const SwitchButton& toggle = *view.consentChangeStatusButton;
  const stavo::SceneObject& track = toggle.GetSceneObject();
  EXPECT_FALSE(Green(DrawnAt(track)));
  // Taken before the tap, as the handle's position is read live from its rectangle and the old
  // value would be lost.
  const float offLeft = RectOf(toggle.handle->GetSceneObject()).min.x;

  TapOn(track);
  EXPECT_TRUE(toggle.IsChecked());
  EXPECT_GT(RectOf(toggle.handle->GetSceneObject()).min.x, offLeft) << "the handle stayed where it was";
  const stavo::ScreenRect handle = RectOf(toggle.handle->GetSceneObject());
  const stavo::ScreenRect whole = RectOf(track);
  stavo::PixelSurface screen(stavo::Screen::width(), stavo::Screen::height());
  stavo::RenderScreen(screen);
  // Samples halfway between the track's left edge and the handle: with the track at 100 and the
  // handle at 160 this is x 130. That strip exists because the handle has moved away from the left
  // edge.
  const int besideTheHandle = static_cast<int>(whole.min.x + (handle.min.x - whole.min.x) * 0.5f);
  EXPECT_TRUE(Green(screen.at(besideTheHandle, screen.height() - 1 - static_cast<int>((whole.min.y + whole.max.y) * 0.5f))));
  // The word is compared with the localization's own text, so rewording it does not break the
  // test.
  EXPECT_EQ(DialogViewLayout::ChildText(*view.consentStatusTitle)->text(), localization->GetDefault(LocalizationKeys::Consent_On));
}

// A tapped band is drawn as the chosen one (green) and the band it replaces as the others again.
TEST_F(DialogTapTest, TheTappedAgeBandIsDrawnChosenAndContinueTakesTapsOnlyThen) {
  manager->EnqueueAgeSelectionDialog(Ignore<AgeSelectionDialogResult>(), true);
  Step();
  auto& view = dialogs_.ViewOn<AgeSelectionView>(DialogViewSlot::AgeSelectionDialog);
  const auto& bands = view.AgeCollectionButtons();
  // An assertion, because bands 1 and 2 are indexed below.
  ASSERT_EQ(bands.size(), 4u);
  const stavo::SceneObject& proceed = view.ageCollectionButtonContinue->GetSceneObject();
  // The colour before any band is chosen serves as the reference for the one after the tap.
  const stavo::Rgba8 faded = DrawnAt(proceed);

  TapOn(bands[1]->GetSceneObject());
  EXPECT_TRUE(Green(DrawnAt(bands[1]->GetSceneObject())));
  EXPECT_FALSE(Green(DrawnAt(bands[0]->GetSceneObject())));
  const stavo::Rgba8 ready = DrawnAt(proceed);
  // The lead of green over red is compared and not the plain green value, which a pale button can
  // have as well: 190 over 150 leads by 40, 180 over 60 by 120.
  EXPECT_GT(ready.g - ready.r, faded.g - faded.r) << "continue is drawn as faded as before";

  // A second choice shows that the first band loses its green, which a single tap could not prove.
  TapOn(bands[2]->GetSceneObject());
  EXPECT_TRUE(Green(DrawnAt(bands[2]->GetSceneObject())));
  EXPECT_FALSE(Green(DrawnAt(bands[1]->GetSceneObject())));
}

// A tap focuses the e-mail field; what the keyboard types is drawn inside the field's box and submitted
// with a tap on the submit button.
TEST_F(DialogTapTest, AnAddressTypedIntoTheTappedFieldIsDrawnInItsBoxAndSubmitted) {
  // Stays empty until the callback runs, which tells a missing submission from one with an empty
  // address.
  std::optional<ShowPersonalDataDialogResult> submitted;
  manager->EnqueueShowPersonalDataDialog(
      false, [&submitted](const ShowPersonalDataDialogResult& result) { submitted = result; }, [] {});
  Step();
  auto& view = dialogs_.ViewOn<ShowPersonalDataDialogView>(DialogViewSlot::ShowPersonalDataDialog);
  const stavo::SceneObject& field = view.inputField->GetSceneObject();
  // The field has to take the focus first, as the typed text is addressed to no field in
  // particular.
  TapOn(field);
  Host().Input().PushText("player@example.com");
  Step();
  EXPECT_EQ(view.inputField->text(), "player@example.com");
  const auto typing = DialogViewLayout::ChildText(field);
  ASSERT_TRUE(typing);
  // One more frame lets the label lay out the new text before its ink is measured.
  Step();
  const auto ink = InkOf(*typing);
  ASSERT_TRUE(ink.has_value()) << "the typed address is not drawn";
  EXPECT_TRUE(Inside(*ink, RectOf(field))) << "the typed address runs out of its box";

  // The address travels from the field through the view's button into the dialog's result, so this
  // tap covers the whole way to the caller.
  TapOn(view.submitButton->GetSceneObject());
  Step();
  ASSERT_TRUE(submitted.has_value());
  EXPECT_EQ(submitted->State(), ShowPersonalDataState::SubmitEmail);
  EXPECT_EQ(submitted->Email(), "player@example.com");
}

std::vector<Look> AllLooks() {
  std::vector<Look> looks;
  for (const Screen& screen : Screens()) {
    // Nineteen screens in three languages make 57 looks.
    for (const LocalizationNames language : {LocalizationNames::EN, LocalizationNames::DE, LocalizationNames::JP}) {
      // The address of the table's own element is stored, which is why the outer loop takes its
      // screens by reference. A pointer to a copy would dangle after the iteration.
      looks.push_back({&screen, language});
    }
  }
  return looks;
}

// The name generator replaces the default numbering, so a failure names its screen and language.
// The test framework requires these names to be unique.
INSTANTIATE_TEST_SUITE_P(Screens, DialogLookTest, ::testing::ValuesIn(AllLooks()),
                         [](const ::testing::TestParamInfo<Look>& info) { return NameOf(info.param); });

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance::Testing
