/*
 * Carries a view through its life: a root is set first, Localize and Show work through it, and
 * Reset lets it go. Without a root, Localize does nothing and Show throws. Visibility is kept as a
 * flag that Show and Dismiss change together with the object's active state.
 */
#include "Source/Framework/Services/Compliance/Dialogs/Views/ViewAbstract.h"

#include <typeinfo>

#include "Base/Exception.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Source/Framework/Services/Compliance/LegalTexts/ILocalization.h"

namespace TovelGames::Framework::Services::Compliance {

void ViewAbstract::SetRootViewController(IDialogRootViewController& root) {
  auto* concrete = dynamic_cast<DialogRootViewController*>(&root);
  if (concrete == nullptr) {
    throw sys::InvalidCastException("The root view controller is not a DialogRootViewController.");
  }
  _rootViewController = *concrete;
}

void ViewAbstract::Initialize() {
  // typeid(*this) names the concrete view, so the logger is made for the subclass; a repeated call
  // keeps the first one.
  if (_logger == nullptr) _logger = &Core::Logging::Logger::Factory::Create(typeid(*this));
}

void ViewAbstract::Localize(ILocalization& localization) {
  DialogRootViewController* root = RootViewController();
  if (root == nullptr) return;
  const bool useCustomFont = localization.IsCurrentNonLatinAlphabet();
  // An empty list, which is the base's default, makes no call to the root.
  if (const auto regular = GetRegularFontObjects(); !regular.empty()) root->SetTmpFontTo(useCustomFont, FontType::Regular, regular);
  if (const auto medium = GetMediumFontObjects(); !medium.empty()) root->SetTmpFontTo(useCustomFont, FontType::Medium, medium);
}

void ViewAbstract::Show() {
  DialogRootViewController* root = RootViewController();
  if (root == nullptr) throw sys::InvalidOperationException("A view is shown only after its root view controller is set.");
  root->SetActiveCanvas(GetCanvas());
  _isVisible = true;
  GetSceneObject().SetActive(true);
}

void ViewAbstract::Dismiss() {
  _isVisible = false;
  GetSceneObject().SetActive(false);
}

void ViewAbstract::Reset() {
  // The root is told while the reference still leads to it; after this, Show throws until a new
  // root is set.
  if (DialogRootViewController* root = RootViewController()) root->SetActiveCanvas({});
  _rootViewController = {};
}

stavo::Ref<stavo::SceneObject> ViewAbstract::GetCanvas() {
  // The optional tells "not looked up yet" from "has no parent": an empty Ref is cached too, and a
  // later change of parent goes unnoticed.
  if (!_canvas) {
    stavo::Transform* parent = GetSceneObject().GetTransform().Parent();
    _canvas = parent ? stavo::Ref<stavo::SceneObject>(parent->GetSceneObject()) : stavo::Ref<stavo::SceneObject>();
  }
  return *_canvas;
}

}  // namespace TovelGames::Framework::Services::Compliance
