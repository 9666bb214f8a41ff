/*
 * Builds the draw list in two walks over the active objects. FindLayers picks the objects where a
 * separately sorted layer starts for the given camera and records what each takes over from its
 * ancestors. The layers are then sorted, and AddElements walks each depth first, appending a
 * parent before its children so that children lie on top. Inherited values are copied at each step
 * down, so one sibling's group or mask never reaches another.
 */
#include "Engine/UI/UIDrawList.h"

#include <algorithm>
#include <limits>

#include "Engine/Host/Engine.h"
#include "Engine/Host/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/RectTransform.h"

namespace stavo {
namespace {

struct Inherited {
  ScreenRect parentRect;
  ScreenRect clip;
  float alpha = 1;
  Color tint = Color::White();
  float scale = 1;
  bool blocksRaycasts = true;
  bool interactable = true;
};

struct Layer {
  const Transform* root;
  int sortingOrder;
  int hierarchyIndex;
  Inherited inherited;
};

// The largest finite float, so that the first mask met replaces the clip with its own rectangle.
constexpr float kUnboundedClip = std::numeric_limits<float>::max();

ScreenRect ScreenBounds() {
  return {{0, 0}, {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}};
}

template <class T>
const T* Enabled(const SceneObject& object) {
  // Asks only for the component's own switch: both walks turn back at inactive objects before they
  // get here.
  const auto component = object.GetComponent<T>();
  return component && component->IsEnabled() ? component.Get() : nullptr;
}

// What an object's group and button pass on to itself and everything below it.
void PassOn(const SceneObject& object, Inherited& inherited) {
  // Alphas multiply, so a group of 0.5 inside one of 0.5 gives 0.25, and a flag once false stays
  // false. Neither depends on the order of visits, which lets InheritedAt go upwards while
  // AddElements goes downwards.
  if (const auto* group = Enabled<CanvasGroup>(object)) {
    inherited.alpha *= group->alpha();
    inherited.blocksRaycasts = inherited.blocksRaycasts && group->blocksRaycasts();
    inherited.interactable = inherited.interactable && group->interactable();
  }
  if (const auto* button = Enabled<Button>(object); button && !button->interactable()) {
    inherited.tint = inherited.tint * Button::kDisabledTint;
  }
}

// Who draws a layer rooted at this canvas: its camera, or none for the overlay.
const Camera* DrawerOf(const Canvas& canvas) {
  // A nested canvas follows the camera of its root canvas. A camera that is switched off counts as
  // none, which moves its canvases to the overlay list.
  const Canvas* root = RootCanvasOf(canvas);
  const Camera* camera = (root ? root : &canvas)->drawingCamera();
  return camera && camera->IsActiveAndEnabled() ? camera : nullptr;
}

// What a nested layer takes over from the objects above it.
Inherited InheritedAt(const Transform& transform, float scale) {
  Inherited inherited;
  inherited.parentRect = ScreenBounds();
  inherited.clip = {{-kUnboundedClip, -kUnboundedClip}, {kUnboundedClip, kUnboundedClip}};
  inherited.scale = scale;
  for (const Transform* at = transform.Parent(); at != nullptr; at = at->Parent()) {
    const SceneObject& object = at->GetSceneObject();
    PassOn(object, inherited);
    if (const auto rect = object.GetComponent<RectTransform>()) {
      // Only the direct parent's rectangle is a base for layout; if that parent has no
      // RectTransform, the screen bounds stay. Masks, in contrast, count from every ancestor.
      if (at == transform.Parent()) inherited.parentRect = ScreenRectOf(*rect);
      if (Enabled<RectMask2D>(object)) inherited.clip = inherited.clip.Intersect(ScreenRectOf(*rect));
    }
  }
  return inherited;
}

void FindLayers(const Transform& transform, const Camera* camera, bool insideCanvas, std::vector<Layer>& layers,
                int& index) {
  const SceneObject& object = transform.GetSceneObject();
  if (!object.ActiveInHierarchy()) return;
  // Counts active objects across all roots, parents before children, so the number gives the
  // hierarchy order.
  const int here = index++;
  const Canvas* canvas = Enabled<Canvas>(object);
  // A nested canvas that does not override the sorting is no layer; AddElements draws it within
  // the layer above it.
  const bool startsLayer = canvas ? (!insideCanvas || canvas->overrideSorting()) : false;
  if (startsLayer && DrawerOf(*canvas) == camera) {
    layers.push_back({&transform, canvas->sortingOrder(), here, InheritedAt(transform, canvas->scaleFactor())});
  } else if (!insideCanvas && canvas == nullptr && camera == nullptr && object.GetComponent<RectTransform>()) {
    // A rectangle outside every canvas lies over the screen, as an overlay of order 0; its children
    // belong to it, except the canvases below that override the sorting.
    layers.push_back({&transform, 0, here, InheritedAt(transform, 1)});
    for (const Transform* child : transform.Children()) FindLayers(*child, camera, true, layers, index);
    return;
  }
  // The walk goes on below a canvas even when it started a layer, because canvases that override
  // the sorting may follow further down.
  for (const Transform* child : transform.Children()) {
    FindLayers(*child, camera, insideCanvas || canvas != nullptr, layers, index);
  }
}

void AddElements(const Transform& transform, const Inherited& inherited, bool isLayerRoot,
                 std::vector<UIDrawEntry>& entries) {
  const SceneObject& object = transform.GetSceneObject();
  if (!object.ActiveInHierarchy()) return;
  const Canvas* canvas = Enabled<Canvas>(object);
  if (!isLayerRoot && canvas != nullptr && canvas->overrideSorting()) return;  // a layer of its own
  ScreenRect rect = inherited.parentRect;
  if (const auto rectTransform = object.GetComponent<RectTransform>()) {
    rect = isLayerRoot && canvas != nullptr && canvas->coversScreen()
               ? canvas->ScreenArea()
               : LayOutRect(*rectTransform, inherited.parentRect, inherited.scale);
  }
  Inherited below = inherited;
  below.parentRect = rect;
  PassOn(object, below);
  const auto graphic = object.GetComponent<Graphic>();
  // The order of steps matters here: the object's own group already counts in alpha and tint, but
  // its own mask does not yet count in the clip. A mask therefore cuts its children and not its
  // own graphic.
  entries.push_back({&object, graphic && graphic->IsActiveAndEnabled() ? graphic.Get() : nullptr, rect,
                     inherited.clip, below.alpha, below.tint, inherited.scale, below.blocksRaycasts,
                     below.interactable});
  if (Enabled<RectMask2D>(object)) below.clip = below.clip.Intersect(rect);
  for (const Transform* child : transform.Children()) AddElements(*child, below, false, entries);
}

}  // namespace

void CollectUIDraws(const Camera* camera, std::vector<UIDrawEntry>& entries) {
  entries.clear();
  std::vector<Layer> layers;
  int index = 0;
  for (const auto& root : Engine::Current().GetWorld().RootObjects()) {
    FindLayers(root->GetTransform(), camera, false, layers, index);
  }
  // Ascending, so an order of 5 is drawn after, and over, an order of 0; equal orders fall back to
  // the hierarchy.
  std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
    return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.hierarchyIndex < b.hierarchyIndex;
  });
  for (const Layer& layer : layers) AddElements(*layer.root, layer.inherited, true, entries);
}

}  // namespace stavo
