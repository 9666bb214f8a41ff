#include "Source/Framework/Services/Compliance/Dialogs/Views/ComplianceTemplate.h"

#include <memory>
#include <string>

#include "Engine/Host/Engine.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Templates/TemplateResources.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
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

std::shared_ptr<const stavo::FontAsset> Font(const char* name) { return std::make_shared<stavo::FontAsset>(stavo::FontAsset{name}); }
std::shared_ptr<const stavo::Sprite> Image(const char* name) { return std::make_shared<stavo::Sprite>(stavo::Sprite{name}); }

void Build(stavo::SceneObject& top) {
  auto root = top.AddComponent<DialogRootViewController>();
  root->BindFonts(Font("Compliance-Regular"), Font("Compliance-Medium"), Font("Compliance-CJK-Regular"),
                  Font("Compliance-CJK-Medium"));
  root->BindLogos(Image("ComplianceLogo"), Image("ComplianceAgeGateLogo"), Image("ComplianceLogoPrototype"),
                  Image("ComplianceAgeGateLogoPrototype"));

  stavo::SceneObject& mainCanvas = FullScreenChild(top, "MainCanvas");
  mainCanvas.AddComponent<stavo::Canvas>();
  mainCanvas.AddComponent<stavo::CanvasScaler>();
  root->BindMainCanvas(mainCanvas);
  stavo::SceneObject& overlay = FullScreenChild(mainCanvas, "Overlay");
  overlay.SetActive(false);
  root->BindOverlay(overlay);

  for (int index = 0; index < DialogViewSlotCount; ++index) {
    const std::string suffix = std::to_string(index);
    stavo::SceneObject& canvas = FullScreenChild(top, "DialogCanvas" + suffix);
    canvas.AddComponent<stavo::Canvas>();
    stavo::SceneObject& view = FullScreenChild(canvas, "DialogView" + suffix);
    view.SetActive(false);
    canvas.SetActive(false);
    root->BindView(static_cast<DialogViewSlot>(index), view);
  }
}

}  // namespace

stavo::Prefab ComplianceTemplate::Prefab() { return stavo::Prefab(std::string(Name), &Build); }

void ComplianceTemplate::Register() { stavo::TemplateResources::Register(Prefab()); }

}  // namespace TovelGames::Framework::Services::Compliance
