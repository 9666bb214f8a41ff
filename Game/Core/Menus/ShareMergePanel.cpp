/*
 * Fills whichever of the two texts is set: level 7 at 40 percent gives "7" and "%40 COMPLETED".
 */
#include "Game/Core/Menus/ShareMergePanel.h"

#include <string>

namespace Plovix::Shell::MenuSystem {

void ShareMergePanel::Init(std::int32_t level, std::int32_t percentage) {
  if (ITextElement* text = LevelText.Get()) text->SetText(std::to_string(level));
  if (ITextElement* text = RatioText.Get()) text->SetText("%" + std::to_string(percentage) + " COMPLETED");
}

}  // namespace Plovix::Shell::MenuSystem
