/*
 * Converts world positions to mask rectangles and puts the mask's fades in sequence. SetHighlights
 * computes the rectangles at once, then chains fade-out, cutting and fade-in through callbacks, so
 * each stage starts when the one before reports back. The callbacks hold the mask by Ref and test
 * it again, since it may be gone by the time they run.
 */
#include "Game/Core/Tutorial/TutorialHighlights.h"

#include <string>
#include <utility>

#include "Base/Exception.h"
#include "Engine/Host/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace Plovix::Game {
namespace {

using Shell::IUIMask;
using Shell::MaskRect;
using TovelGames::Framework::Core::Logging::Logger;

MaskRect ScreenRect(const stavo::Camera& camera, stavo::Vector3 worldPosition, stavo::Vector2 size, float scale) {
  const stavo::Vector3 screen = camera.WorldToScreenPoint(worldPosition);
  const auto halfWidth = static_cast<float>(stavo::Screen::width()) / 2;
  const auto halfHeight = static_cast<float>(stavo::Screen::height()) / 2;
  // Moves the origin to the middle of the screen: on a screen 1000 pixels wide, x 700 becomes 200
  // and x 300 becomes -200.
  return {{screen.x - halfWidth, screen.y - halfHeight}, size * scale};
}

}  // namespace

std::vector<MaskRect> TutorialHighlights::ToScreen(const std::vector<stavo::Vector3>& piecePositions,
                                                   const std::vector<HighlightArea>& boardRects) {
  const stavo::Camera* camera = stavo::Camera::main();
  if (camera == nullptr) throw sys::InvalidOperationException("The tutorial highlights need a camera");
  // Height alone sets the scale, for both dimensions: at 1480 pixels it is 2, and a 100 by 100
  // area becomes 200 by 200.
  const float scale = static_cast<float>(stavo::Screen::height()) / ReferenceScreenHeight;
  std::vector<MaskRect> rects;
  // Board areas come first in the result, then the piece positions.
  for (const HighlightArea& area : boardRects) rects.push_back(ScreenRect(*camera, area.worldPosition, area.size, scale));
  for (const stavo::Vector3& position : piecePositions) {
    rects.push_back(ScreenRect(*camera, position, PiecePositionSize, scale));
  }
  return rects;
}

void TutorialHighlights::InitializeMask(const stavo::Ref<IUIMask>& mask) {
  if (IUIMask* present = mask.Get()) {
    present->Initialize();
    return;
  }
  Logger::Factory::Create<TutorialHighlights>().Warn("The scene has no tutorial mask: the tutorial runs unmasked");
}

void TutorialHighlights::HideMask(const stavo::Ref<IUIMask>& mask) {
  if (!mask) return;
  // Clearing waits for the end of the fade, so the cut-outs do not vanish while the mask is still
  // visible.
  mask->AnimateOut([mask] {
    if (mask) mask->Clear();
  });
}

void TutorialHighlights::SetHighlights(const stavo::Ref<IUIMask>& mask, const std::vector<stavo::Vector3>& piecePositions,
                                       const std::vector<HighlightArea>& boardRects) {
  if (!mask || (piecePositions.empty() && boardRects.empty())) return;
  // Computed before the fade starts: the rectangles show where things are at the time of the call,
  // and a missing camera throws before the mask is touched.
  std::vector<MaskRect> rects = ToScreen(piecePositions, boardRects);
  // The lambda is mutable so that it can move the rectangles out, which means it can deliver them
  // once.
  mask->AnimateOut([mask, rects = std::move(rects)]() mutable {
    if (!mask) return;
    mask->MaskRects(std::move(rects), [mask] {
      if (!mask) return;
      Logger::Factory::Create<TutorialHighlights>().Info("<color=yellow>Mask is ready.</color>");
      mask->AnimateIn({});
    });
  });
}

}  // namespace Plovix::Game
