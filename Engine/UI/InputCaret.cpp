/*
 * Draws the caret through DrawGlyph as a fully covered bitmap built for each draw, from the
 * rectangle and visibility the field answers.
 */
#include "Engine/UI/InputCaret.h"

#include <algorithm>
#include <cmath>

#include "Engine/UI/Fonts/GlyphDrawing.h"
#include "Engine/UI/InputField.h"

namespace stavo {

// The caret's object spans the whole field, so as a raycast target it could be found in place of
// the field's own graphic.
InputCaret::InputCaret(Ref<InputField> field) : field_(std::move(field)) { SetRaycastTarget(false); }

void InputCaret::Draw(UIDrawContext& context) const {
  const InputField* field = field_.Get();
  if (field == nullptr || !field->caretVisible()) return;
  const auto caret = field->CaretRect();
  if (!caret) return;
  GlyphBitmap bar;
  bar.width = static_cast<int>(std::lround(caret->max.x - caret->min.x));
  bar.height = static_cast<int>(std::lround(caret->max.y - caret->min.y));
  // Puts the bar's bottom row on the baseline, here the caret's lower edge.
  bar.top = bar.height;
  bar.coverage.assign(static_cast<std::size_t>(std::max(0, bar.width * bar.height)), 255);
  Color ink = field->caretColor() * context.tint;
  ink.a *= context.alpha;
  DrawGlyph(context.target, bar, static_cast<int>(std::lround(caret->min.x)), static_cast<int>(std::lround(caret->min.y)),
            ink, context.clip);
}

}  // namespace stavo
