/*
 * Rebuilds an object tree from the state that can be read off it. CopyForDrawing makes the top
 * object and places it in the world; CopyTree then walks the original, sets activity, layer, tag
 * and scale, has CopyParts bring over the components, and creates one new object per child before
 * descending into it. The original is only read, and the copy never becomes part of its tree.
 */
#include "Game/Shell/UI/DrawingCopy.h"

#include <string>

#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/World.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"

namespace Plovix::Shell {
namespace {

// Adds a T to `copy` when `original` has one, with the same enabled flag, and lets `settings` copy
// the rest of its state.
template <class T, class Settings>
void CopyPart(const stavo::SceneObject& original, stavo::SceneObject& copy, Settings settings) {
  // One component per type is looked up, and a type the original lacks adds nothing to the copy.
  const T* from = original.GetComponent<T>().Get();
  if (from == nullptr) return;
  T& to = *copy.AddComponent<T>().Get();
  to.SetEnabled(from->IsEnabled());
  settings(*from, to);
}

// The state that images, raw images and text labels have in common as graphics.
void CopyGraphic(const stavo::Graphic& from, stavo::Graphic& to) {
  to.SetColor(from.color());
  to.SetRaycastTarget(from.raycastTarget());
}

// Component types not listed here are dropped without notice, so a new kind of drawing part needs
// its own CopyPart call to show up in copies. The same holds for a new property: what a lambda
// does not set stays as the freshly added component had it.
void CopyParts(const stavo::SceneObject& original, stavo::SceneObject& copy) {
  CopyPart<stavo::RectTransform>(original, copy, [](const stavo::RectTransform& from, stavo::RectTransform& to) {
    to.SetAnchorMin(from.anchorMin());
    to.SetAnchorMax(from.anchorMax());
    to.SetPivot(from.pivot());
    to.SetAnchoredPosition(from.anchoredPosition());
    to.SetSizeDelta(from.sizeDelta());
  });
  CopyPart<stavo::SpriteRenderer>(original, copy, [](const stavo::SpriteRenderer& from, stavo::SpriteRenderer& to) {
    to.SetColor(from.GetColor());
    to.SetSortingLayerName(from.SortingLayerName());
    to.SetSortingOrder(from.SortingOrder());
    to.SetSprite(from.sprite());
    to.SetSize(from.size());
    to.SetDrawMode(from.drawMode());
    to.SetFlipX(from.flipX());
    to.SetFlipY(from.flipY());
  });
  CopyPart<stavo::CanvasGroup>(original, copy, [](const stavo::CanvasGroup& from, stavo::CanvasGroup& to) {
    to.SetAlpha(from.alpha());
    to.SetInteractable(from.interactable());
    to.SetBlocksRaycasts(from.blocksRaycasts());
  });
  CopyPart<stavo::Image>(original, copy, [](const stavo::Image& from, stavo::Image& to) {
    CopyGraphic(from, to);
    to.SetSprite(from.sprite());
    to.SetType(from.type());
    to.SetFillMethod(from.fillMethod());
    to.SetFillOrigin(from.fillOrigin());
    to.SetFillClockwise(from.fillClockwise());
    to.SetFillAmount(from.fillAmount());
    to.SetPreserveAspect(from.preserveAspect());
    to.SetMaterial(from.material());
  });
  CopyPart<stavo::RawImage>(original, copy, [](const stavo::RawImage& from, stavo::RawImage& to) {
    CopyGraphic(from, to);
    to.SetTexture(from.texture());
    to.SetUvRect(from.uvRect());
  });
  CopyPart<stavo::TextLabel>(original, copy, [](const stavo::TextLabel& from, stavo::TextLabel& to) {
    CopyGraphic(from, to);
    to.SetRichText(from.richText());
    to.SetText(from.text());
    to.SetFont(from.font());
    to.SetFontSize(from.fontSize());
    to.SetBold(from.bold());
    to.SetHorizontalAlignment(from.horizontalAlignment());
    to.SetVerticalAlignment(from.verticalAlignment());
    to.SetWrapping(from.wrapping());
    to.SetOverflow(from.overflow());
    to.SetLineSpacing(from.lineSpacing());
    to.SetAutoSize(from.autoSize());
    to.SetFontSizeRange(from.minFontSize(), from.maxFontSize());
  });
}

// Expects `copy` to have its transform's position and rotation already: the top object gets them
// as world values, the children as local ones.
void CopyTree(const stavo::SceneObject& original, stavo::SceneObject& copy) {
  // First, so the parts of an inactive object wake only when it is shown.
  copy.SetActive(original.ActiveSelf());
  copy.SetLayer(original.Layer());
  copy.SetTag(original.Tag());
  const stavo::Transform& from = original.GetTransform();
  stavo::Transform& to = copy.GetTransform();
  to.SetLocalScale(from.LocalScale());
  CopyParts(original, copy);
  // New objects hang under the copy, so the original's child list does not change while the loop
  // walks it.
  for (const stavo::Transform* child : from.Children()) {
    const stavo::SceneObject& childOriginal = child->GetSceneObject();
    stavo::SceneObject& childCopy = *copy.GetWorld().CreateObject(childOriginal.Name());
    // The parent comes first, because the local position and rotation set next are relative to it.
    childCopy.GetTransform().SetParent(&to, false);
    childCopy.GetTransform().SetLocalPosition(child->LocalPosition());
    childCopy.GetTransform().SetLocalEulerAngles(child->LocalEulerAngles());
    CopyTree(childOriginal, childCopy);
  }
}

}  // namespace

stavo::Ref<stavo::SceneObject> CopyForDrawing(const stavo::SceneObject& original) {
  stavo::Ref<stavo::SceneObject> copy = original.GetWorld().CreateObject(original.Name() + "(Clone)");
  // World values, since the copy has no parent. The scale CopyTree sets is the original's local
  // one, so a parent's scale does not carry over: an object of scale 0.5 under a parent of scale 2
  // gives a copy of scale 0.5.
  copy->GetTransform().SetPosition(original.GetTransform().Position());
  copy->GetTransform().SetEulerAngles(original.GetTransform().EulerAngles());
  CopyTree(original, *copy);
  return copy;
}

}  // namespace Plovix::Shell
