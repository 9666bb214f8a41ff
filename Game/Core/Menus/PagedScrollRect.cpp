/*
 * Ending a drag picks a page, gives the content a speed toward it and starts a routine that checks
 * the glide once a frame. The routine then puts the content exactly on the page and marks its dot.
 * While no page width is set, the page showing counts as page 0.
 */
#include "Game/Core/Menus/PagedScrollRect.h"

#include <cmath>

#include "Engine/Routines/Waits.h"
#include "Engine/UI/RectTransform.h"

namespace Plovix::Shell::MenuSystem {
namespace {

// The speed the content is given toward its page, per unit of normalised distance.
constexpr float SnapSpeed = 4 * -9000.0f;
// Close enough to a page, or slow enough, to be put on it.
constexpr float SnapDistance = 0.001f;
constexpr float SlowestGlide = 4;

}  // namespace

void PagedScrollRect::OnBeginDrag(const stavo::PointerEventData& eventData) {
  ScrollRect::OnBeginDrag(eventData);
  _isDragging = true;
  _startingNormalizedPosition = horizontalNormalizedPosition();
}

void PagedScrollRect::OnEndDrag(const stavo::PointerEventData& eventData) {
  ScrollRect::OnEndDrag(eventData);
  _isDragging = false;
  const float contentX = content() ? std::abs(content()->anchoredPosition().x) : 0.0f;
  const auto shown = _pageWidth > 0 ? static_cast<std::int32_t>(std::floor(contentX / _pageWidth)) : 0;
  const float position = horizontalNormalizedPosition();
  // With a view and pages 400 wide, a drag from 0 to 0.06 leaves contentX at 96, so shown is 0 and
  // page 1 follows: the target is 0.25 and the speed (0.25 - 0.06) * -36000 = -6840.
  const bool onward = position - _startingNormalizedPosition >= NextPageDrag && shown + 1 <= PageCount - 1;
  _pageIndex = onward ? shown + 1 : shown;
  const float target = static_cast<float>(_pageIndex) * PageStep;
  SetVelocity({(target - position) * SnapSpeed, 0});
  StartRoutine(SnapToPosition(target));
}

stavo::Routine PagedScrollRect::SnapToPosition(float end) {
  const bool movesLeft = end <= horizontalNormalizedPosition();
  while (true) {
    co_yield stavo::NextFrame{};
    // A new drag takes over: the routine ends without placing the content.
    if (_isDragging) co_return;
    const float position = horizontalNormalizedPosition();
    const bool far = std::abs(position - end) >= SnapDistance;
    const bool notPassed = movesLeft ? position > end : position < end;
    const float speed = std::abs(velocity().x);
    // Passing the page also ends the glide, since one frame's step can jump over the 0.001 window.
    if (!(far && notPassed && (speed == 0 || speed >= SlowestGlide))) break;
  }
  StopMovement();
  SetHorizontalNormalizedPosition(end);
  if (IndicatorPanel* indicators = indicatorPanel.Get()) indicators->SetIndicatorActive(static_cast<std::size_t>(_pageIndex));
}

}  // namespace Plovix::Shell::MenuSystem
