#pragma once
// Images of the rewarded-video screens as their code sees them: a tint, and for radial images a fill
// share. The engine has no UI image yet; its image implements these when it comes, and tests use a
// plain one. A text element that can be tinted implements IColorable too.

#include "Engine/Rendering/Color.h"

namespace Plovix::Shell {

class IColorable {
 public:
  virtual ~IColorable() = default;
  virtual stavo::Color color() const = 0;
  virtual void SetColor(stavo::Color color) = 0;
};

class IFillImage : public IColorable {
 public:
  // 0 (empty) to 1 (full).
  virtual float fillAmount() const = 0;
  virtual void SetFillAmount(float fill) = 0;
};

}  // namespace Plovix::Shell
