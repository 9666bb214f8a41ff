#pragma once
// Cuts the highlighted places out of the tutorial mask: fade out, cut, then fade in again. Sizes are
// given for a screen 740 pixels high and scaled to the real screen height. A scene without a mask
// plays its tutorial unmasked: the mask operations then only log once, at the tutorial's start.

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Ref.h"
#include "Game/Shell/UI/IUIMask.h"

namespace Plovix::Game {

// A place in the world to highlight, and its size at the reference screen height.
struct HighlightArea {
  stavo::Vector3 worldPosition;
  stavo::Vector2 size;
};

class TutorialHighlights {
 public:
  TutorialHighlights() = delete;

  static constexpr float ReferenceScreenHeight = 740;
  static constexpr stavo::Vector2 BoardCellSize{100, 100};
  // The mask's squares clear about half their size (the sprite's soft margins): this clears a two-block
  // piece whole in the tray, upright or flat.
  static constexpr stavo::Vector2 PieceSize{220, 220};
  // The size of each of the `piecePositions`.
  static constexpr stavo::Vector2 PiecePositionSize{100, 100};

  // The screen rectangles of the areas through the main camera. Throws
  // sys::InvalidOperationException when the scene has no camera.
  static std::vector<Shell::MaskRect> ToScreen(const std::vector<stavo::Vector3>& piecePositions,
                                        const std::vector<HighlightArea>& boardRects);
  // Readies the mask for a tutorial; without one logs a warning that the tutorial runs unmasked.
  static void InitializeMask(const stavo::Ref<Shell::IUIMask>& mask);
  // Fades the mask out and clears it; nothing without one.
  static void HideMask(const stavo::Ref<Shell::IUIMask>& mask);
  // Nothing when both lists are empty or there is no mask.
  static void SetHighlights(const stavo::Ref<Shell::IUIMask>& mask, const std::vector<stavo::Vector3>& piecePositions,
                            const std::vector<HighlightArea>& boardRects);
};

}  // namespace Plovix::Game
