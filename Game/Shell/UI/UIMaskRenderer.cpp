/*
 * Draws rectangles as squares with a camera of its own and hands back the resulting texture. Awake
 * prepares the camera and its target; each request then runs a routine that clears, places and
 * draws in successive frames. One texture serves successive renders, so whoever still holds it
 * sees the newest mask. `_masks` lists the squares made so far and is emptied before new ones are
 * placed and on destruction.
 */
#include "Game/Shell/UI/UIMaskRenderer.h"

#include <utility>

#include "Engine/Host/Engine.h"
#include "Engine/Host/Screen.h"
#include "Engine/Routines/Waits.h"
#include "Engine/Scene/World.h"
#include "Game/Shell/Utils/RectExtensions.h"

namespace Plovix::Shell {
namespace {

constexpr int kDepthBufferBits = 24;

}  // namespace

UIMaskRenderer::UIMaskRenderer(stavo::Ref<stavo::Camera> renderCamera, stavo::Ref<stavo::RectTransform> container,
                               stavo::Prefab maskSquareTemplate)
    : renderCamera(std::move(renderCamera)),
      container(std::move(container)),
      maskSquareTemplate(std::move(maskSquareTemplate)) {}

void UIMaskRenderer::Awake() {
  stavo::Camera& camera = *renderCamera;
  // Copying comes first because it would overwrite the clear flags and background set below.
  // Without another main camera, the template's own settings stay.
  if (const stavo::Camera* main = stavo::Camera::main(); main != nullptr && main != &camera) {
    camera.CopyFrom(*main);
    camera.SetDepth(main->depth() - 1);
  }
  // The mask shader leaves the screen clear where the texture is opaque, so only the squares may be:
  // the copied background keeps its colour but none of its cover.
  camera.SetClearFlags(stavo::CameraClearFlags::SolidColor);
  camera.SetBackgroundColor(camera.backgroundColor().WithAlpha(0));
  stavo::Transform& placement = camera.GetTransform();
  placement.SetLocalPosition({0, 0, placement.LocalPosition().z});
  CreateRenderTexture();
}

void UIMaskRenderer::OnDestroy() {
  ClearMasks();
  if (_renderTexture) ClearRenderTexture();
}

void UIMaskRenderer::RenderTextureWithMasks(std::vector<MaskRect> rects, RenderComplete onRenderComplete) {
  StartRoutine(RenderWithMasks(std::move(rects), std::move(onRenderComplete)));
}

// Both parameters are taken by value so that they survive the two waits. An empty list still takes
// all three frames and yields a texture without squares.
stavo::Routine UIMaskRenderer::RenderWithMasks(std::vector<MaskRect> rects, RenderComplete onRenderComplete) {
  ClearMasks();
  co_yield stavo::NextFrame{};
  AddSquareMaskOn(rects);
  co_yield stavo::NextFrame{};
  std::shared_ptr<stavo::RenderTexture> texture = Render();
  if (onRenderComplete) onRenderComplete(std::move(texture));
}

void UIMaskRenderer::AddSquareMaskOn(const std::vector<MaskRect>& rects) {
  for (const MaskRect& rect : rects) AddSquareMaskOn(rect);
}

void UIMaskRenderer::AddSquareMaskOn(const MaskRect& rect) {
  const stavo::Ref<stavo::SceneObject> square =
      maskSquareTemplate.Instantiate(stavo::Engine::Current().GetWorld(), {0, 0, 0}, {0, 0, 0});
  if (!square) return;
  const stavo::Ref<stavo::RectTransform> area = square->GetComponent<stavo::RectTransform>();
  // A square without a rectangle cannot be sized or tracked in `_masks`, so it is destroyed here
  // instead of being left in the world.
  if (!area) {
    stavo::Engine::Current().DestroyImmediate(*square);
    return;
  }
  stavo::Transform& placement = square->GetTransform();
  // Keeping the world placement makes the local scale absorb the container's: under a container
  // scaled 0.5 it would become 2 and double the square. Hence the scale is reset to one, so that
  // `rect.size` counts in container units.
  placement.SetParent(&container->GetTransform(), true);
  placement.SetLocalScale(stavo::Vector3::One());
  UIExtensions::RectExtensions::SetSize(*area, rect.size);
  placement.SetLocalPosition({0, 0, 0});
  // Comes after the local position, which would overwrite it; that step is still needed to bring z
  // to 0.
  area->SetAnchoredPosition(rect.position);
  _masks.push_back(area);
}

void UIMaskRenderer::ClearMasks() {
  for (const stavo::Ref<stavo::RectTransform>& mask : _masks) {
    // A square that was already destroyed elsewhere gives null here and is skipped.
    if (stavo::RectTransform* square = mask.Get()) {
      stavo::SceneObject& object = square->GetSceneObject();
      object.GetTransform().SetParent(nullptr, true);
      stavo::Engine::Current().DestroyImmediate(object);
    }
  }
  _masks.clear();
}

std::shared_ptr<stavo::RenderTexture> UIMaskRenderer::Render() {
  if (!_renderTexture) CreateRenderTexture();
  renderCamera->Render();
  return _renderTexture;
}

void UIMaskRenderer::CreateRenderTexture() {
  _renderTexture = std::make_shared<stavo::RenderTexture>(stavo::Screen::width(), stavo::Screen::height(),
                                                          kDepthBufferBits, stavo::RenderTextureFormat::ARGB32);
  _renderTexture->Create();
  renderCamera->SetTargetTexture(_renderTexture);
}

void UIMaskRenderer::ClearRenderTexture() {
  // The camera is enabled and would draw on the screen without a target, so it gets a substitute
  // before its texture is released. On destruction the camera may already be gone.
  if (stavo::Camera* camera = renderCamera.Get()) {
    camera->SetTargetTexture(stavo::RenderTexture::GetTemporary(stavo::Screen::width(), stavo::Screen::height(),
                                                                kDepthBufferBits, stavo::RenderTextureFormat::ARGB32));
  }
  _renderTexture->Release();
  _renderTexture.reset();
}

}  // namespace Plovix::Shell
