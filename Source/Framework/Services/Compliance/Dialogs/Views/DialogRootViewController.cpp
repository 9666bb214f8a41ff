/*
 * Keeps the template alive across scene loads, switches its canvases and puts fonts on labels.
 * Canvas changes run through SetActiveCanvas, which compares the request with _currentCanvas,
 * turns the old canvas off and prepares the new one before showing it. Font requests are narrowed
 * first by default or custom set, then by weight, and end in one loop over the labels. Fonts have
 * to be bound before they are requested, as the font members start out null.
 */
#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogRootViewController.h"

#include "Engine/Core/Application.h"
#include "Engine/Host/Engine.h"
#include "Engine/Host/LoadHooks.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/ComplianceTemplate.h"

namespace TovelGames::Framework::Services::Compliance {

namespace {

// Null for an object at the top of the scene; callers then skip the parent step.
stavo::SceneObject* ParentOf(stavo::SceneObject& object) {
  stavo::Transform* parent = object.GetTransform().Parent();
  return parent ? &parent->GetSceneObject() : nullptr;
}

}  // namespace

// In this file, which every program that loads the root view links, so the template is always there.
STAVO_LOAD_HOOK(stavo::LoadHookKind::AfterAssembliesLoaded, "ComplianceTemplate.Register", &ComplianceTemplate::Register);

void DialogRootViewController::Awake() {
  stavo::SceneObject& top = GetSceneObject();
  // Only a top-level object is kept across scene loads, and only while playing; a nested one
  // shares the fate of its parent.
  if (top.GetTransform().Parent() == nullptr && stavo::Application::isPlaying()) {
    stavo::Engine::Current().DontDestroyOnLoad(top);
  }
}

// Which logo is shown is decided on each call of Logo() or LogoAgeGate(), so binding and
// SetIsPrototype may come in either order.
void DialogRootViewController::BindLogos(Image defaultLogoImage, Image defaultAgeGateLogoImage, Image prototypeLogoImage,
                                         Image prototypeAgeGateLogoImage) {
  defaultLogo = std::move(defaultLogoImage);
  defaultAgeGateLogo = std::move(defaultAgeGateLogoImage);
  prototypeLogo = std::move(prototypeLogoImage);
  prototypeAgeGateLogo = std::move(prototypeAgeGateLogoImage);
}

// Regular comes before medium in both pairs. The four share one type, so the compiler does not
// catch a mix-up.
void DialogRootViewController::BindFonts(Font defaultRegular, Font defaultMedium, Font customRegular, Font customMedium) {
  tmpDefaultRegularFontAsset = std::move(defaultRegular);
  tmpDefaultMediumFontAsset = std::move(defaultMedium);
  tmpCustomRegularFontAsset = std::move(customRegular);
  tmpCustomMediumFontAsset = std::move(customMedium);
}

// Destroys the whole top object, this controller included, so the controller must not be used
// afterwards.
void DialogRootViewController::DestroyAll() { stavo::Engine::Current().Destroy(GetSceneObject()); }

// Only one canvas is on at a time; the parent of the canvas that goes off stays on while another
// canvas replaces it, so a shared parent does not flicker.
void DialogRootViewController::SetActiveCanvas(const stavo::Ref<stavo::SceneObject>& canvas) {
  // Asking for the current canvas again does nothing, so a sorting order set in the meantime does
  // not reach it.
  if (canvas == _currentCanvas) return;
  if (stavo::SceneObject* current = _currentCanvas.Get()) {
    // Going from one canvas to another passes true here; going to none passes false. In the
    // compliance template the parent is the top object, so asking for no canvas switches that off
    // too.
    if (stavo::SceneObject* parent = ParentOf(*current)) parent->SetActive(static_cast<bool>(canvas.Get()));
    current->SetActive(false);
  }
  _currentCanvas = canvas;
  if (stavo::SceneObject* next = canvas.Get()) {
    // Undoes the switch-off above when a canvas follows a spell with none.
    if (stavo::SceneObject* parent = ParentOf(*next)) parent->SetActive(true);
    // Set before the canvas goes on, so it appears at the right depth from the start.
    if (const auto component = next->GetComponent<stavo::Canvas>()) component->SetSortingOrder(_canvasSortingOrder);
    next->SetActive(true);
  }
}

void DialogRootViewController::SetTmpFontTo(bool useCustomFont, FontType fontType, const Labels& labels) const {
  if (useCustomFont) {
    SetTmpCustomFontTo(fontType, labels);
  } else {
    SetTmpDefaultFontTo(fontType, labels);
  }
}

void DialogRootViewController::SetTmpDefaultFontTo(FontType fontType, const Labels& labels) const {
  SetFont(GetDefaultTmpFontFromFontType(fontType), labels);
}

void DialogRootViewController::SetTmpCustomFontTo(FontType fontType, const Labels& labels) const {
  SetFont(GetCustomTmpFontFromFontType(fontType), labels);
}

// Any type other than Medium falls back to regular. The reference is to the member itself, so a
// later BindFonts changes what it shows.
const DialogRootViewController::Font& DialogRootViewController::GetDefaultTmpFontFromFontType(FontType fontType) const {
  return fontType == FontType::Medium ? tmpDefaultMediumFontAsset : tmpDefaultRegularFontAsset;
}

const DialogRootViewController::Font& DialogRootViewController::GetCustomTmpFontFromFontType(FontType fontType) const {
  return fontType == FontType::Medium ? tmpCustomMediumFontAsset : tmpCustomRegularFontAsset;
}

void DialogRootViewController::SetFont(const Font& font, const Labels& labels) {
  for (const auto& label : labels) {
    // Empty references are skipped, so one label that is gone does not keep the others from
    // getting the font.
    if (stavo::TextLabel* alive = label.Get()) alive->SetFont(font);
  }
}

}  // namespace TovelGames::Framework::Services::Compliance
