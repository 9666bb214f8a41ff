#pragma once
// The share pages' horizontal scroll view: a drag ends on a page. Five pages sit at the normalised
// positions 0, 0.25, 0.5, 0.75 and 1; a drag toward the later pages by at least 0.05 of the range moves
// one page on, any other drag settles on the page showing at the view's left edge. The content is sped
// toward that page and then put exactly on it, and the indicator panel marks it. Main thread only.

#include <cstdint>

#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/Core/Menus/IndicatorPanel.h"

namespace Plovix::Shell::MenuSystem {

class PagedScrollRect final : public stavo::ScrollRect {
 public:
  static constexpr std::int32_t PageCount = 5;
  static constexpr float PageStep = 0.25f;
  static constexpr float NextPageDrag = 0.05f;

  stavo::Ref<IndicatorPanel> indicatorPanel;

  float pageWidth() const { return _pageWidth; }
  void SetPageWidth(float width) { _pageWidth = width; }
  std::int32_t pageIndex() const { return _pageIndex; }

 protected:
  void OnBeginDrag(const stavo::PointerEventData& eventData) override;
  void OnEndDrag(const stavo::PointerEventData& eventData) override;

 private:
  stavo::Routine SnapToPosition(float end);

  float _pageWidth = 0;
  float _startingNormalizedPosition = 0;
  bool _isDragging = false;
  std::int32_t _pageIndex = 0;
};

}  // namespace Plovix::Shell::MenuSystem
