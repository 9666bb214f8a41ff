#pragma once
// The root of a drawn UI layer: everything below it is drawn together, children after their parents.
// An overlay canvas covers the screen and draws over every camera; a camera canvas covers its camera's
// pixel rectangle and draws after that camera's sprites (without a camera it acts as an overlay). A
// world canvas is its own rectangle placed in the world, its pivot at its position, its size delta
// scaled by its transform: its camera draws it after its sprites where it sees that rectangle; without
// a camera its world units are screen pixels.
// Among canvases of one kind, the higher sorting order draws above. A nested canvas belongs to its
// parent's layer unless it overrides the sorting. The first canvas to wake installs the UI's part of
// the engine's renderer.

#include <string>

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/ScreenRect.h"

namespace stavo {

enum class CanvasRenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas final : public Component {
 public:
  CanvasRenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(CanvasRenderMode mode) { renderMode_ = mode; }
  // The camera of a camera or world canvas; none while it has none (or it was destroyed).
  Camera* worldCamera() const { return worldCamera_.Get(); }
  void SetWorldCamera(Camera* camera) { worldCamera_ = camera ? Ref<Camera>(*camera) : Ref<Camera>(); }
  // How far in front of its camera a camera canvas stands, in world units.
  float planeDistance() const { return planeDistance_; }
  void SetPlaneDistance(float distance) { planeDistance_ = distance; }

  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  // A nested canvas that overrides the sorting draws as a layer of its own, by its own sorting order.
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool value) { overrideSorting_ = value; }

  // No enabled canvas above it.
  bool isRootCanvas() const;
  // A root canvas that is not held in a rectangle outside every canvas: it lies over its ScreenArea
  // whatever its own rectangle says; any other canvas is laid out in its parent's rectangle.
  bool coversScreen() const;
  // The camera it is drawn by: its world camera in camera and world mode, else none.
  Camera* drawingCamera() const;
  // Where the root canvas lies: the screen, its camera's pixel rectangle, or where its world rectangle
  // falls on the screen.
  ScreenRect ScreenArea() const;
  // Screen pixels per canvas unit: the root canvas's scaler (1 without one); for a world canvas, how
  // wide its rectangle is on the screen over its width in canvas units.
  float scaleFactor() const;

 protected:
  void Awake() override;

 private:
  ScreenRect WorldArea() const;

  CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera_;
  float planeDistance_ = 100;
  int sortingOrder_ = 0;
  std::string sortingLayerName_ = "Default";
  bool overrideSorting_ = false;
};

// The topmost enabled canvas at or above the element; none outside every canvas.
const Canvas* RootCanvasOf(const Component& element);

}  // namespace stavo
