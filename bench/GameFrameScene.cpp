/*
 * Paints three rounded tile textures in memory, then builds the camera, the board and the overlay
 * canvas from them. Tile makes the pixels, and BuildGameFrameScene wraps them in sprites that the
 * objects of each kind share. The engine is not stepped here, so the caller decides when the first
 * frame runs. The returned struct keeps the textures and the one block that a caller may move.
 */
#include "GameFrameScene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Plovix::Bench {
namespace {

// Clamps before narrowing, so a shaded channel of 262 becomes 255 instead of wrapping round to 6.
std::uint8_t Byte(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

// Lighter at the top, one step darker every third row, with a corner radius of a quarter of the size
// whose rim is half transparent.
std::shared_ptr<stavo::Texture2D> Tile(int size, stavo::Rgba8 colour) {
  stavo::PixelSurface pixels(size, size);
  const float radius = static_cast<float>(size) / 4;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // The nearest point of the square that lies one radius inside the tile. Measuring from it
      // rounds the corners and leaves the sides straight.
      const float cx = std::clamp(static_cast<float>(x) + 0.5f, radius, static_cast<float>(size) - radius);
      const float cy = std::clamp(static_cast<float>(y) + 0.5f, radius, static_cast<float>(size) - radius);
      // Distance past the rounded edge, in pixels. For size 128 the radius is 32: pixel (0, 0)
      // lies about 12.5 outside and is clear, while (0, 64) gives exactly -0.5 and keeps its full
      // alpha, so straight sides have no soft rim.
      const float outside = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy) - radius;
      const int alpha = outside > 0.5f ? 0 : outside > -0.5f ? colour.a / 2 : colour.a;
      // Integer division makes the steps: rows 0 to 2 add 12, rows 3 to 5 add 11, and row 127 of
      // the largest tile takes away 30.
      const int shade = 12 - y / 3;
      pixels.at(x, y) = {Byte(colour.r + shade), Byte(colour.g + shade), Byte(colour.b + shade), Byte(alpha)};
    }
  }
  return std::make_shared<stavo::Texture2D>(std::move(pixels));
}

}  // namespace

GameFrameScene BuildGameFrameScene(stavo::Engine& engine) {
  GameFrameScene scene;
  auto cameraObject = engine.CreateObject("Main Camera");
  cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
  cameraObject->AddComponent<stavo::Camera>()->SetOrthographicSize(9.6f);
  scene.cellTexture = Tile(128, {200, 200, 220, 255});
  scene.blockTexture = Tile(96, {240, 120, 60, 255});
  scene.panelTexture = Tile(64, {230, 230, 230, 230});
  const auto cell = stavo::Sprite::Create(scene.cellTexture, {0, 0, 128, 128}, {0.5f, 0.5f}, 100);
  const auto block = stavo::Sprite::Create(scene.blockTexture, {0, 0, 96, 96}, {0.5f, 0.5f}, 100);
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 5; ++column) {
      // Centres run from -3.8 to 3.8 in steps of 1.9, so cells 1.8 wide leave gaps of 0.1.
      const stavo::Vector3 at{(column - 2) * 1.9f, (row - 2) * 1.9f, 0};
      auto cellObject = engine.CreateObject("Cell");
      cellObject->GetTransform().SetLocalPosition(at);
      auto cellRenderer = cellObject->AddComponent<stavo::SpriteRenderer>();
      cellRenderer->SetSprite(cell);
      cellRenderer->SetSize({1.8f, 1.8f});
      auto blockObject = engine.CreateObject("Block");
      blockObject->GetTransform().SetLocalPosition(at);
      auto blockRenderer = blockObject->AddComponent<stavo::SpriteRenderer>();
      blockRenderer->SetSprite(block);
      blockRenderer->SetSize({1.5f, 1.5f});
      // Block and cell share one position, so the sorting order is what puts the block in front.
      blockRenderer->SetSortingOrder(1);
      if (row == 2 && column == 2) scene.centreBlock = blockRenderer;
    }
  }
  auto canvas = engine.CreateObject("Canvas");
  canvas->AddComponent<stavo::Canvas>();
  canvas->AddComponent<stavo::RectTransform>();
  auto scaler = canvas->AddComponent<stavo::CanvasScaler>();
  scaler->SetUiScaleMode(stavo::CanvasScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080, 1920});
  auto panelSprite = stavo::Sprite::Create(scene.panelTexture, {0, 0, 64, 64}, {0.5f, 0.5f}, 100);
  // Equal to the corner radius of the 64-pixel tile, 64 / 4 = 16, so slicing keeps the round
  // corners whole.
  panelSprite->border = {16, 16, 16, 16};
  // Anchors and pivot are all at the lower left, so an area is given in canvas units from that
  // corner.
  const auto addImage = [&](stavo::Rect area, bool sliced) {
    auto object = engine.CreateObject("Image");
    object->GetTransform().SetParent(&canvas->GetTransform());
    auto rect = object->AddComponent<stavo::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({area.x, area.y});
    rect->SetSizeDelta({area.width, area.height});
    auto image = object->AddComponent<stavo::Image>();
    image->SetSprite(panelSprite);
    if (sliced) image->SetType(stavo::ImageType::Sliced);
  };
  // Ends at 1720 + 200 = 1920, the top of the reference height.
  addImage({0, 1720, 1080, 200}, false);
  addImage({90, 100, 900, 300}, true);
  // The buttons start at x = 120, 420 and 720. The last ends at 960, inside the panel, which spans
  // 90 to 990.
  for (int i = 0; i < 3; ++i) addImage({120 + i * 300.0f, 150, 240, 120}, true);
  return scene;
}

}  // namespace Plovix::Bench
