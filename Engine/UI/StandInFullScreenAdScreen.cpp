/*
 * Builds a panel of scene objects for each ad or creative id and keeps it in shown_ until it is
 * closed, replaced or removed. Show and ShowCreative both go through AddPanel, which leaves the
 * close button inactive; a CloseCountdown then brings it up for an ad, while SetCloseAllowed
 * switches it for a creative. A press on an ad's button runs Close, which removes the panel and
 * then reports; a press on a creative's button only reports. Banner creatives get no panel and go
 * to banners_.
 */
#include "Engine/UI/StandInFullScreenAdScreen.h"

#include <cmath>
#include <memory>
#include <utility>

#include "Engine/Core/Time.h"
#include "Engine/Host/Engine.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"

namespace stavo {

namespace {

const Color kPanelColor = Color::FromRgb8(28, 30, 38);
const Color kTextColor = Color::FromRgb8(236, 236, 240);
const Color kDimTextColor = Color::FromRgb8(150, 152, 162);
const Color kButtonColor = Color::FromRgb8(236, 236, 240);
const Color kButtonTextColor = Color::FromRgb8(28, 30, 38);

// Laid out for a phone's portrait screen, scaled to the one there is.
constexpr Vector2 kReferenceResolution{1080, 1920};
// A standard phone banner's width and height, whose proportions a banner creative keeps across the
// screen's width.
constexpr int kBannerWidth = 320;
constexpr int kBannerHeight = 50;

// "rewarded" reads "Rewarded ad".
std::string TitleOf(const std::string& kind) {
  // The fallback also keeps title[0] below from reading an empty title.
  std::string title = kind.empty() ? "Full-screen" : kind;
  if (title[0] >= 'a' && title[0] <= 'z') title[0] = static_cast<char>(title[0] - 'a' + 'A');
  return title + " ad";
}

// A child over a part of the parent given as fractions of its size, from the lower left.
SceneObject& AddArea(SceneObject& parent, std::string name, Vector2 min, Vector2 max) {
  SceneObject& child = *Engine::Current().CreateObject(std::move(name));
  child.GetTransform().SetParent(&parent.GetTransform(), false);
  auto rect = child.AddComponent<RectTransform>();
  rect->SetAnchorMin(min);
  rect->SetAnchorMax(max);
  // With no size of its own beyond the anchors, the child covers just the given fractions: {0.05,
  // 0.55} to {0.95, 0.63} of a 1080 by 1920 panel is 972 by about 154 units.
  rect->SetSizeDelta({0, 0});
  return child;
}

Ref<TextLabel> AddLabel(SceneObject& parent, std::string name, Vector2 min, Vector2 max, std::string text,
                        float fontSize, Color color) {
  auto label = AddArea(parent, std::move(name), min, max).AddComponent<TextLabel>();
  label->SetText(std::move(text));
  label->SetFontSize(fontSize);
  label->SetColor(color);
  label->SetHorizontalAlignment(HorizontalTextAlignment::Center);
  label->SetVerticalAlignment(VerticalTextAlignment::Middle);
  // A label takes no taps, so the one laid over the whole close button leaves them to the button.
  label->SetRaycastTarget(false);
  return label;
}

// Counts the close delay down on its label, then shows the close button and the closing words.
class CloseCountdown final : public Component {
 public:
  CloseCountdown(double seconds, Ref<TextLabel> label, Ref<SceneObject> closeButton, std::string closingWords)
      : remaining_(seconds),
        label_(std::move(label)),
        closeButton_(std::move(closeButton)),
        closingWords_(std::move(closingWords)) {}

 protected:
  // Fills the label before the first update; with a delay of zero or less the close button is
  // there at once.
  void Awake() override { Show(); }
  void Update() override {
    // Unscaled, so a game paused by its time scale does not hold the countdown up.
    remaining_ -= Time::unscaledDeltaTime();
    Show();
  }

 private:
  void Show() {
    if (remaining_ > 0) {
      // Rounded up, so 4.2 seconds left read "Closes in 5" and the label never says 0 while the
      // button is still missing.
      label_->SetText("Closes in " + std::to_string(static_cast<int>(std::ceil(remaining_))));
      return;
    }
    // Empty closing words clear the countdown from the label.
    label_->SetText(closingWords_);
    closeButton_->SetActive(true);
    // Nothing is left to count, so the component switches itself off after showing the button.
    SetEnabled(false);
  }

  double remaining_;
  Ref<TextLabel> label_;
  Ref<SceneObject> closeButton_;
  std::string closingWords_;
};

}  // namespace

StandInFullScreenAdScreen::~StandInFullScreenAdScreen() {
  // The screen may outlive the engine, and then there is nothing to destroy the panels through.
  if (!Engine::Exists()) return;
  for (const auto& [id, panel] : shown_) Engine::Current().Destroy(panel.root);
}

StandInFullScreenAdScreen::Panel StandInFullScreenAdScreen::AddPanel(std::int32_t id, const std::string& kind,
                                                                     const std::string& note,
                                                                     std::function<void()> onClose) {
  // Must come before the new entry is stored: overwriting the entry would lose the reference to
  // the old panel and leave it on the screen.
  Remove(id);
  Engine& engine = Engine::Current();
  Ref<SceneObject> panel(*engine.CreateObject("StandInFullScreenAd " + std::to_string(id)));
  if (engine.GetApplication().isPlaying) engine.DontDestroyOnLoad(*panel);
  auto screen = panel->AddComponent<RectTransform>();
  screen->SetAnchorMin({0, 0});
  screen->SetAnchorMax({1, 1});
  screen->SetSizeDelta({0, 0});
  panel->AddComponent<Canvas>()->SetSortingOrder(kSortingOrder);
  auto scaler = panel->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(kReferenceResolution);
  // Weighs width and height alike, so a screen of other proportions than the reference is matched
  // to neither side alone.
  scaler->SetMatchWidthOrHeight(0.5f);
  // Takes the taps meant for the game below.
  panel->AddComponent<Image>()->SetColor(kPanelColor);

  AddLabel(*panel, "Badge", {0.05f, 0.93f}, {0.3f, 0.98f}, "Ad", 44, kDimTextColor)
      ->SetHorizontalAlignment(HorizontalTextAlignment::Left);
  AddLabel(*panel, "Kind", {0.05f, 0.55f}, {0.95f, 0.63f}, TitleOf(kind), 96, kTextColor);
  AddLabel(*panel, "Note", {0.05f, 0.49f}, {0.95f, 0.54f}, note, 44, kDimTextColor);
  // Starts empty; the countdown, ShowCreative and SetCloseAllowed write to it through
  // Panel::status.
  auto status = AddLabel(*panel, "Countdown", {0.05f, 0.40f}, {0.95f, 0.46f}, "", 56, kTextColor);

  Ref<SceneObject> closeButton(AddArea(*panel, "CloseButton", {0.68f, 0.92f}, {0.95f, 0.98f}));
  closeButton->AddComponent<Image>()->SetColor(kButtonColor);
  closeButton->AddComponent<Button>()->AddClickListener(std::move(onClose));
  AddLabel(*closeButton, "CloseText", {0, 0}, {1, 1}, "Close", 48, kButtonTextColor);
  // Hidden only once it is complete; from here on SetActive(true) is all it takes to offer
  // closing.
  closeButton->SetActive(false);

  Panel made{panel, status, closeButton};
  shown_[id] = made;
  return made;
}

void StandInFullScreenAdScreen::Show(std::int32_t ad, const std::string& kind, double closeDelaySeconds,
                                     std::function<void()> closed) {
  // The closure carries the ad's id and its callback, so the button needs no lookup to know what
  // to close.
  const Panel panel = AddPanel(ad, kind, "A placeholder where the ad would play",
                               [this, ad, closed = std::move(closed)] { Close(ad, closed); });
  // The countdown sits on the panel's root and so goes with it: an ad replaced or removed early
  // stops counting.
  panel.root->AddComponent<CloseCountdown>(closeDelaySeconds, panel.status, panel.closeButton,
                                           kind == "rewarded" ? "Reward earned" : "");
}

void StandInFullScreenAdScreen::ShowCreative(std::int32_t container, const std::string& label,
                                             std::function<void()> closeRequested) {
  const Panel panel = AddPanel(container, label, "A placeholder for the creative",
                               std::move(closeRequested));
  // Matches the inactive button AddPanel leaves; SetCloseAllowed changes the text and the button
  // together.
  panel.status->SetText("Closing is not allowed yet");
}

void StandInFullScreenAdScreen::SetCloseAllowed(std::int32_t container, bool allowed) {
  const auto found = shown_.find(container);
  // A container without a panel, such as one already removed, is ignored.
  if (found == shown_.end()) return;
  found->second.status->SetText(allowed ? "" : "Closing is not allowed yet");
  found->second.closeButton->SetActive(allowed);
}

void StandInFullScreenAdScreen::ShowBanner(std::int32_t creative, const std::string& label) {
  const auto& screen = Engine::Current().GetScreen();
  // Multiplied before the whole-number division, as 50 / 320 alone would be 0. A screen 1080 wide
  // gives 54000 / 320, a banner 168 high.
  const int height = screen.width * kBannerHeight / kBannerWidth;
  // The vertical places count from the top: on a 1080 by 1920 screen the banner spans 1752 to
  // 1920.
  banners_.ShowLabelled(creative, {0, screen.height - height, screen.width, screen.height}, TitleOf(label));
}

void StandInFullScreenAdScreen::Close(std::int32_t ad, const std::function<void()>& closed) {
  // Removed before the callback runs, so a panel the callback shows under the same id is not taken
  // away again.
  Remove(ad);
  closed();
}

void StandInFullScreenAdScreen::Remove(std::int32_t id) {
  const auto found = shown_.find(id);
  if (found == shown_.end()) return;
  // The entry is dropped even without an engine, so the id is free either way.
  if (Engine::Exists()) Engine::Current().Destroy(found->second.root);
  shown_.erase(found);
}

}  // namespace stavo
