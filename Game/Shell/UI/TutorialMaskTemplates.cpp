#include "Game/Shell/UI/TutorialMaskTemplates.h"

#include <memory>
#include <string>

#include "Engine/Host/Engine.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Sprites.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Shell/UI/UIMaskRenderer.h"

namespace Plovix::Shell::TutorialMaskTemplates {
namespace {

// The render camera stands in front of its canvas, as the main camera does in front of the board.
constexpr float kCameraDistance = -10;
// The tutorials size a cell's rectangle larger than the cell; the sprite's clear margins take it back.
constexpr std::string_view SquareSprite = "tutorial-mask";

stavo::RectTransform& Stretched(stavo::SceneObject& object) {
  stavo::RectTransform& rect = *object.AddComponent<stavo::RectTransform>().Get();
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetSizeDelta({0, 0});
  return rect;
}

}  // namespace

stavo::Prefab MaskSquare() {
  return stavo::Prefab("MaskSquare", [](stavo::SceneObject& root) {
    root.AddComponent<stavo::RectTransform>();
    stavo::Image& image = *root.AddComponent<stavo::Image>().Get();
    image.SetSprite(stavo::Sprites::Load(SquareSprite));
    image.SetColor(stavo::Color::White());
    image.SetRaycastTarget(false);
  });
}

stavo::Prefab MaskRenderer() {
  return stavo::Prefab("UIMaskRenderer", [](stavo::SceneObject& root) {
    stavo::World& world = root.GetWorld();
    stavo::SceneObject& cameraObject = *world.CreateObject("Mask Camera");
    cameraObject.GetTransform().SetParent(&root.GetTransform(), false);
    cameraObject.GetTransform().SetLocalPosition({0, 0, kCameraDistance});
    // Enabled, so that its canvas is drawn by it alone; it draws into its texture only when asked.
    const stavo::Ref<stavo::Camera> camera = cameraObject.AddComponent<stavo::Camera>();

    stavo::SceneObject& canvasObject = *world.CreateObject("Mask Canvas");
    canvasObject.GetTransform().SetParent(&root.GetTransform(), false);
    stavo::RectTransform& container = Stretched(canvasObject);
    stavo::Canvas& canvas = *canvasObject.AddComponent<stavo::Canvas>().Get();
    canvas.SetRenderMode(stavo::CanvasRenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(camera.Get());

    root.AddComponent<UIMaskRenderer>(camera, stavo::Ref<stavo::RectTransform>(container), MaskSquare());
  });
}

stavo::Ref<UIMaskComponent> AddTutorialMaskLayer(stavo::Transform& parent) {
  stavo::SceneObject& layer = *stavo::Engine::Current().CreateObject(std::string(LAYER_NAME));
  layer.GetTransform().SetParent(&parent, false);
  Stretched(layer);
  stavo::Image& image = *layer.AddComponent<stavo::Image>().Get();
  image.SetRaycastTarget(false);
  image.SetMaterial(std::make_shared<stavo::Material>(std::string(stavo::Material::kMaskShaderName)));
  const stavo::Ref<UIMaskComponent> mask = layer.AddComponent<UIMaskComponent>(MaskRenderer());
  layer.SetActive(false);
  return mask;
}

}  // namespace Plovix::Shell::TutorialMaskTemplates
