/*
 * Recolours all the dots at each call, skipping missing ones; an index past the end leaves none
 * active.
 */
#include "Game/Core/Menus/IndicatorPanel.h"

namespace Plovix::Shell::MenuSystem {

void IndicatorPanel::SetIndicatorActive(std::size_t index) {
  for (std::size_t i = 0; i < indicatorImages.size(); ++i) {
    if (IColorable* image = indicatorImages[i].Get()) image->SetColor(i == index ? ActiveColour : InactiveColour);
  }
}

}  // namespace Plovix::Shell::MenuSystem
