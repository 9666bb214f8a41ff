#include "Game/Shell/Utils/RectExtensions.h"

#include "Engine/UI/RectTransform.h"

namespace Plovix::Shell::UIExtensions {

stavo::Vector2 RectExtensions::GetSize(const stavo::RectTransform& rect) { return rect.size(); }

void RectExtensions::SetSize(stavo::RectTransform& rect, stavo::Vector2 size) {
  const stavo::Vector2 change = size - GetSize(rect);
  const stavo::Vector2 pivot = rect.pivot();
  const stavo::Vector2 offsetMin = rect.offsetMin();
  const stavo::Vector2 offsetMax = rect.offsetMax();
  rect.SetOffsetMin({offsetMin.x - change.x * pivot.x, offsetMin.y - change.y * pivot.y});
  rect.SetOffsetMax({offsetMax.x + change.x * (1 - pivot.x), offsetMax.y + change.y * (1 - pivot.y)});
}

}  // namespace Plovix::Shell::UIExtensions
