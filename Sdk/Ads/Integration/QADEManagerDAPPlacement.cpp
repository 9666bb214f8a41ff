// Where a placement's icon goes over one of the game's UI elements. Native screens count y from the
// top; the engine's screen and its UI count from the bottom, so every position is turned over against
// the screen height here. Sizes and positions are truncated toward zero after each step.

#include <cstdint>
#include <utility>

#include "Base/Format.h"
#include "Engine/Core/Console.h"
#include "Engine/Host/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScreenRect.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/BannerUtils.h"
#include "Sdk/Ads/Integration/QADEManager.h"

namespace Qalvi::QADE {

namespace {

constexpr std::string_view kNoCameraFallback = "No camera found. Fall back to ScreenSpaceOverlay mode.";

float ScreenWidth() { return static_cast<float>(stavo::Screen::width()); }
float ScreenHeight() { return static_cast<float>(stavo::Screen::height()); }

const stavo::Canvas* NearestCanvasOf(const stavo::RectTransform& rectTransform) {
  return rectTransform.GetSceneObject().GetComponentInParent<stavo::Canvas>().Get();
}

// The camera that shows the element's canvas, when the canvas is drawn by one and has it. A canvas
// meant for a camera that has none is laid out like an overlay: `reportMissing` says so.
template <class Report>
const stavo::Camera* CameraOf(const stavo::RectTransform& rectTransform, Report reportMissing) {
  const stavo::Canvas* canvas = NearestCanvasOf(rectTransform);
  if (canvas == nullptr || canvas->renderMode() == stavo::CanvasRenderMode::ScreenSpaceOverlay) return nullptr;
  const stavo::Camera* camera = canvas->worldCamera();
  if (camera == nullptr) reportMissing();
  return camera;
}

stavo::Vector3 OnScreen(const stavo::Camera* camera, stavo::Vector3 world) {
  return camera ? camera->WorldToScreenPoint(world) : world;
}

void ErrorNotAvailable(const std::string& adSlot) { AdLogger::Error(sys::Format("DAP for {0} not available", adSlot)); }

}  // namespace

void QADEManager::SetDAPIconPosition(const std::string& adSlot, std::int32_t x, std::int32_t y, std::int32_t width,
                                     std::int32_t height) {
  const auto placement = GetDAP(adSlot);
  if (!placement) {
    ErrorNotAvailable(adSlot);
    return;
  }
  placement->SetPosition(x, y, width, height);
}

void QADEManager::SetDAPIconPosition(const std::string& adSlot, const stavo::RectTransform* rectTransform) {
  if (!IsDAPExists(adSlot)) {
    ErrorNotAvailable(adSlot);
    return;
  }
  SetDAPIconPositionWithRectTransform(adSlot, rectTransform);
}

void QADEManager::SetDAPIconPositionWithRectTransform(const std::string& adSlot,
                                                      const stavo::RectTransform* rectTransform) {
  if (rectTransform == nullptr) {
    AdLogger::Error(sys::Format("rectTransform cannot be null for adslot {0}", adSlot));
    return;
  }
  // Callers check first; a slot without a placement is refused as they refuse it.
  const auto placement = GetDAP(adSlot);
  if (!placement) {
    ErrorNotAvailable(adSlot);
    return;
  }
  const auto [width, height] = CalculateDAPSizeInPixels(*rectTransform);
  const auto [x, y] = ScalePosition(RetrieveStavoRectTransformPositionFromCanvas(*rectTransform));
  placement->SetPosition(x, y, width, height);
}

std::pair<std::int32_t, std::int32_t> QADEManager::CalculateDAPSizeInPixels(const stavo::RectTransform& rectTransform) {
  const stavo::Canvas* canvas = NearestCanvasOf(rectTransform);
  // Outside every canvas the element's share is of the screen itself.
  stavo::Rect canvasRect{0, 0, ScreenWidth(), ScreenHeight()};
  stavo::Rect element = rectTransform.rect();
  if (canvas != nullptr) {
    if (const auto ownRect = canvas->GetSceneObject().GetComponent<stavo::RectTransform>()) canvasRect = ownRect->rect();
    element = stavo::PixelAdjustRect(rectTransform, *canvas);
  }
  const float scale = BannerUtils::ScaleFactor();
  const auto widthOnScreen = static_cast<std::int32_t>(element.width / canvasRect.width * ScreenWidth());
  const auto heightOnScreen = static_cast<std::int32_t>(element.height / canvasRect.height * ScreenHeight());
  return {static_cast<std::int32_t>(static_cast<float>(widthOnScreen) / scale),
          static_cast<std::int32_t>(static_cast<float>(heightOnScreen) / scale)};
}

stavo::Vector2 QADEManager::RetrieveStavoRectTransformPositionFromCanvas(const stavo::RectTransform& rectTransform) {
  const stavo::Camera* camera = CameraOf(rectTransform, [] { stavo::Console::LogError(kNoCameraFallback); });
  const stavo::Vector3 topLeft = OnScreen(camera, rectTransform.GetWorldCorners()[1]);
  return {topLeft.x, ScreenHeight() - topLeft.y};
}

std::pair<std::int32_t, std::int32_t> QADEManager::ScalePosition(stavo::Vector2 position) {
  const float scale = BannerUtils::ScaleFactor();
  return {static_cast<std::int32_t>(position.x / scale), static_cast<std::int32_t>(position.y / scale)};
}

stavo::Rect QADEManager::RetrieveStavoRectTransformDimensionFromCanvas(const stavo::RectTransform& rectTransform) {
  const stavo::Camera* camera = CameraOf(rectTransform, [] { AdLogger::Error(kNoCameraFallback); });
  const auto corners = rectTransform.GetWorldCorners();
  const stavo::Vector3 topLeft = OnScreen(camera, corners[1]);
  const stavo::Vector3 bottomRight = OnScreen(camera, corners[3]);
  return {topLeft.x, ScreenHeight() - topLeft.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};
}

stavo::Rect QADEManager::CalculateNativeDimensions(stavo::Rect stavoDimensions) {
  const float scale = BannerUtils::ScaleFactor();
  AdLogger::Info(sys::Format("DAP scale factor attributes scaleFactor:{0}", scale));
  return {stavoDimensions.x / scale, stavoDimensions.y / scale, stavoDimensions.width / scale,
          stavoDimensions.height / scale};
}

}  // namespace Qalvi::QADE
