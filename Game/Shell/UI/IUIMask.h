#pragma once
// The darkening tutorial mask of the game screen, as the tutorials use it. UIMaskComponent implements
// it; the tutorials refer to it through stavo::Ref<IUIMask>, so a scene may have none. Main thread.

#include <functional>
#include <vector>

#include "Engine/Core/Math.h"

namespace Plovix::Shell {

// A screen rectangle left clear in the mask: its centre relative to the screen centre, and its size,
// in screen pixels.
struct MaskRect {
  stavo::Vector2 position;
  stavo::Vector2 size;
  bool operator==(const MaskRect&) const = default;
};

class IUIMask {
 public:
  virtual ~IUIMask() = default;

  // Hidden and fully transparent, ready to be cut.
  virtual void Initialize() = 0;
  // Renders the mask with the rectangles clear, then calls `onReady`.
  virtual void MaskRects(std::vector<MaskRect> rects, std::function<void()> onReady) = 0;
  // Fades to opaque (to transparent) over 0.2 s, then calls `onComplete`; a new fade cancels a running one.
  // Every callback may be empty.
  virtual void AnimateIn(std::function<void()> onComplete) = 0;
  virtual void AnimateOut(std::function<void()> onComplete) = 0;
  // Hidden at once, its renderer gone.
  virtual void Clear() = 0;
};

}  // namespace Plovix::Shell
