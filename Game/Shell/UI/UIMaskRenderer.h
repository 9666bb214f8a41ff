#pragma once
// The tutorial mask's off-screen half: a camera that draws one opaque square per rectangle, on a
// transparent ground, into a render texture of the screen's size. The squares are UI rectangles placed
// under `container`, a canvas drawn by that camera only, so nothing of it reaches the screen.
//
// A component of the renderer template (UIMaskComponent instantiates it far from the game's view). It
// owns its render texture and its squares; the camera and the container are parts of its template.
// When it wakes it takes the main camera's settings, one depth below it, and its texture as the
// camera's target, so the camera (enabled, for its canvas to be drawn by it alone) never draws on the
// screen. A render takes three frames: the old squares go, the new ones are placed, the camera draws.
// Main thread only.

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Prefab.h"
#include "Engine/Scene/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Shell/UI/IUIMask.h"

namespace Plovix::Shell {

class UIMaskRenderer final : public stavo::Component {
 public:
  using RenderComplete = std::function<void(std::shared_ptr<stavo::RenderTexture> texture)>;

  UIMaskRenderer(stavo::Ref<stavo::Camera> renderCamera, stavo::Ref<stavo::RectTransform> container,
                 stavo::Prefab maskSquareTemplate);

  // Starts the three-frame render on this object, which must be active; `onRenderComplete` (may be
  // empty) receives the texture in the third frame.
  void RenderTextureWithMasks(std::vector<MaskRect> rects, RenderComplete onRenderComplete);
  // None before the first render and after ClearRenderTexture.
  const std::shared_ptr<stavo::RenderTexture>& GetRenderTexture() const { return _renderTexture; }

  void AddSquareMaskOn(const std::vector<MaskRect>& rects);
  // A square of the rectangle's size at its position in the container.
  void AddSquareMaskOn(const MaskRect& rect);
  // Destroys the squares at once.
  void ClearMasks();
  // Draws the squares into the render texture (made when there is none) and returns it.
  std::shared_ptr<stavo::RenderTexture> Render();
  // A screen-sized texture, made the camera's target.
  void CreateRenderTexture();
  // The camera draws into a temporary texture from now on; the own texture is released.
  void ClearRenderTexture();

  const std::vector<stavo::Ref<stavo::RectTransform>>& Masks() const { return _masks; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  stavo::Routine RenderWithMasks(std::vector<MaskRect> rects, RenderComplete onRenderComplete);

  stavo::Ref<stavo::Camera> renderCamera;
  stavo::Ref<stavo::RectTransform> container;
  stavo::Prefab maskSquareTemplate;
  std::shared_ptr<stavo::RenderTexture> _renderTexture;
  std::vector<stavo::Ref<stavo::RectTransform>> _masks;
};

}  // namespace Plovix::Shell
