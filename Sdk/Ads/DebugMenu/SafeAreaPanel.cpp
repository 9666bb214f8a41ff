#include "Sdk/Ads/DebugMenu/SafeAreaPanel.h"

#include <string>

#include "Engine/Host/Engine.h"
#include "Engine/Host/Screen.h"
#include "Engine/Scene/SceneObject.h"
#include "Sdk/Ads/Engine/AdLogger.h"

namespace Qalvi::QADE::DebugMenu {

void SafeAreaPanel::Awake() {
  panel_ = GetSceneObject().GetComponent<stavo::RectTransform>();
  if (!panel_) {
    AdLogger::Error("Cannot apply safe area - no RectTransform found on " + GetSceneObject().Name());
    stavo::Engine::Current().Destroy(GetSceneObject());
    return;
  }
  ApplySafeArea();
}

void SafeAreaPanel::ApplySafeArea() {
  if (!panel_) return;
  const stavo::Rect area = stavo::Screen::safeArea();
  if (area == lastSafeArea_) return;
  lastSafeArea_ = area;
  const float width = static_cast<float>(stavo::Screen::width());
  const float height = static_cast<float>(stavo::Screen::height());
  panel_->SetAnchorMin({area.x / width, area.y / height});
  panel_->SetAnchorMax({area.xMax() / width, area.yMax() / height});
}

}  // namespace Qalvi::QADE::DebugMenu
