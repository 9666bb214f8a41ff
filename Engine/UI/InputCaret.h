#pragma once
// The blinking caret of an InputField, drawn as a bar where the field's text layout puts it, in the
// field's caret colour. The field makes it on a child object of its own when it first wakes, so the
// field's object keeps its own graphic (its background); it never takes the pointer. Render phase.

#include "Engine/Scene/Ref.h"
#include "Engine/UI/Graphic.h"

namespace stavo {

class InputField;

class InputCaret final : public Graphic {
 public:
  explicit InputCaret(Ref<InputField> field);

  void Draw(UIDrawContext& context) const override;

 private:
  Ref<InputField> field_;
};

}  // namespace stavo
