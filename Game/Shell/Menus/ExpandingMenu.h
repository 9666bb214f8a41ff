#pragma once
// A panel that grows out of the control that opened it: presenting it shrinks the panel to that
// control's size, then animates it to its extended size with its content hidden and all UI input off;
// closing animates it back and pops it. Subclasses give the geometry and the animation.

#include <functional>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Shell/Menus/Menu.h"

namespace Plovix::Shell::MenuSystem {

class ExpandingMenu : public Menu {
 public:
  static constexpr float DefaultDuration = 0.1f;

  // Scene data: the type and overlay flag of every screen, and how long the panel takes to open or close.
  explicit ExpandingMenu(MenuType type, bool isOverlay = false, float duration = DefaultDuration)
      : Menu(type, isOverlay), _duration(duration) {}

  // Scene data: what shows only while the panel is fully open, and the control that opens it.
  stavo::Ref<stavo::RectTransform> content;
  stavo::Ref<stavo::RectTransform> initiatingRect;

  void Present(std::function<void()> onComplete) override;
  void Close();

 protected:
  // When the panel's component is created (its object first active): takes the panel's own rectangle
  // and its extended size. Subclasses that extend it call it first.
  virtual void OnCreated();
  // Brings the panel from `initialSize` to `finalSize` over `duration` seconds, then calls `onComplete`.
  virtual void Animate(stavo::Vector2 initialSize, stavo::Vector2 finalSize, float duration,
                       std::function<void()> onComplete) = 0;
  virtual stavo::Vector2 GetExtendedSize() = 0;
  virtual stavo::Vector2 GetClosedSize() = 0;

  void Awake() override { OnCreated(); }

  const stavo::Ref<stavo::RectTransform>& rectTransform() const { return _rectTransform; }
  stavo::Vector2 closedSize() const { return _closedSize; }
  stavo::Vector2 extendedSize() const { return _extendedSize; }

 private:
  void ShowContent(bool shown);

  stavo::Ref<stavo::RectTransform> _rectTransform;
  float _duration;
  stavo::Vector2 _closedSize;
  stavo::Vector2 _extendedSize;
};

}  // namespace Plovix::Shell::MenuSystem
