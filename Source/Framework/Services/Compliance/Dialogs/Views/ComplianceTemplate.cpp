#include "Source/Framework/Services/Compliance/Dialogs/Views/ComplianceTemplate.h"

#include <memory>
#include <string>

#include "Engine/Host/Engine.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Rendering/Sprites.h"
#include "Engine/Templates/TemplateResources.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogRootViewController.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

stavo::SceneObject& FullScreenChild(stavo::SceneObject& parent, std::string name) {
  stavo::SceneObject& child = *stavo::Engine::Current().CreateObject(std::move(name));
  child.GetTransform().SetParent(&parent.GetTransform(), false);
  auto rect = child.AddComponent<stavo::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  return child;
}

// The panel's edges inside the screen, and the view's inside the panel, in canvas units of the
// portrait reference resolution.
constexpr stavo::Vector2 kPanelInset{56, 150};
constexpr stavo::Vector2 kViewInset{64, 56};

// The game stands upright: every canvas is laid out at the portrait reference resolution, matched
// halfway between width and height (the platform layer sets the main canvas's for the orientation).
void ScaleWithTheScreen(stavo::SceneObject& canvas) {
  auto scaler = canvas.AddComponent<stavo::CanvasScaler>();
  scaler->SetUiScaleMode(stavo::CanvasScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080, 1920});
  scaler->SetMatchWidthOrHeight(0.5f);
}

void Inset(stavo::SceneObject& object, stavo::Vector2 inset) {
  auto rect = object.GetComponent<stavo::RectTransform>();
  rect->SetOffsetMin(inset);
  rect->SetOffsetMax({-inset.x, -inset.y});
}

// The dimmed screen behind a dialog, which also keeps taps from the game below.
void AddBackdrop(stavo::SceneObject& canvas) {
  auto backdrop = canvas.AddComponent<stavo::Image>();
  backdrop->SetSprite(stavo::Sprites::Load("White"));
  backdrop->SetColor({0.05f, 0.07f, 0.12f, 0.72f});
}

// The panel is the view's first child, drawn under the view's elements and reaching kViewInset past the
// view's edges: a screen that sizes its view to its content (the privacy settings) takes its panel along.
void AddPanel(stavo::SceneObject& view) {
  stavo::SceneObject& panel = FullScreenChild(view, "Panel");
  Inset(panel, {-kViewInset.x, -kViewInset.y});
  auto image = panel.AddComponent<stavo::Image>();
  image->SetSprite(stavo::Sprites::Load("popup"));
  image->SetType(stavo::ImageType::Sliced);
}

std::shared_ptr<const stavo::FontAsset> Font(const char* name) { return std::make_shared<stavo::FontAsset>(stavo::FontAsset{name}); }

void Build(stavo::SceneObject& top) {
  auto root = top.AddComponent<DialogRootViewController>();
  root->BindFonts(Font("Compliance-Regular"), Font("Compliance-Medium"), Font("Compliance-CJK-Regular"),
                  Font("Compliance-CJK-Medium"));
  root->BindLogos(stavo::Sprites::Load("ComplianceLogo"), stavo::Sprites::Load("ComplianceAgeGateLogo"),
                  stavo::Sprites::Load("ComplianceLogoPrototype"), stavo::Sprites::Load("ComplianceAgeGateLogoPrototype"));

  stavo::SceneObject& mainCanvas = FullScreenChild(top, "MainCanvas");
  mainCanvas.AddComponent<stavo::Canvas>();
  ScaleWithTheScreen(mainCanvas);
  root->BindMainCanvas(mainCanvas);
  stavo::SceneObject& overlay = FullScreenChild(mainCanvas, "Overlay");
  overlay.SetActive(false);
  root->BindOverlay(overlay);

  for (int index = 0; index < DialogViewSlotCount; ++index) {
    const std::string suffix = std::to_string(index);
    stavo::SceneObject& canvas = FullScreenChild(top, "DialogCanvas" + suffix);
    canvas.AddComponent<stavo::Canvas>();
    ScaleWithTheScreen(canvas);
    AddBackdrop(canvas);
    stavo::SceneObject& view = FullScreenChild(canvas, "DialogView" + suffix);
    Inset(view, kPanelInset + kViewInset);
    // The busy spinner stands alone over the dimmed screen.
    if (static_cast<DialogViewSlot>(index) != DialogViewSlot::LoadingDialog) AddPanel(view);
    view.SetActive(false);
    canvas.SetActive(false);
    root->BindView(static_cast<DialogViewSlot>(index), view);
  }
}

}  // namespace

stavo::Prefab ComplianceTemplate::Prefab() { return stavo::Prefab(std::string(Name), &Build); }

void ComplianceTemplate::Register() { stavo::TemplateResources::Register(Prefab()); }

}  // namespace TovelGames::Framework::Services::Compliance
