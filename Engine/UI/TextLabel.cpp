#include "Engine/UI/TextLabel.h"

#include <algorithm>
#include <limits>

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScreenRect.h"

namespace stavo {

void TextLabel::SetText(std::string text) {
  text_ = std::move(text);
  parsed_ = ParseRichText(text_);
}

std::vector<TextLabel::Cell> TextLabel::LayOut() const {
  std::vector<Cell> cells;
  const auto rect = GetSceneObject().GetComponent<RectTransform>();
  if (!rect) return cells;
  const ScreenRect area = ScreenRectOf(*rect);
  const float width = fontSize_ * 0.5f;
  const float height = fontSize_;
  float x = area.min.x;
  float top = area.max.y;
  for (const RichTextGlyph& glyph : parsed_.glyphs) {
    if (glyph.lineBreak) {
      x = area.min.x;
      top -= height;
      continue;
    }
    if (x > area.min.x && x + width > area.max.x) {
      x = area.min.x;
      top -= height;
    }
    cells.push_back({{x, top - height}, {x + width, top}, glyph.link});
    x += width;
  }
  return cells;
}

float TextLabel::preferredWidth() const {
  const float width = fontSize_ * 0.5f;
  float widest = 0;
  float line = 0;
  for (const RichTextGlyph& glyph : parsed_.glyphs) {
    line = glyph.lineBreak ? 0 : line + width;
    widest = std::max(widest, line);
  }
  return widest;
}

float TextLabel::preferredHeight() const {
  if (parsed_.glyphs.empty()) return 0;
  const auto rect = GetSceneObject().GetComponent<RectTransform>();
  const float limit = rect ? rect->size().x : std::numeric_limits<float>::infinity();
  const float width = fontSize_ * 0.5f;
  int lines = 1;
  float x = 0;
  for (const RichTextGlyph& glyph : parsed_.glyphs) {
    if (glyph.lineBreak || (x > 0 && x + width > limit)) {
      ++lines;
      x = 0;
    }
    if (!glyph.lineBreak) x += width;
  }
  return static_cast<float>(lines) * fontSize_;
}

int TextLabel::FindIntersectingLink(Vector2 screenPoint) const {
  for (const Cell& cell : LayOut()) {
    if (cell.link >= 0 && ScreenRect{cell.min, cell.max}.Contains(screenPoint)) return cell.link;
  }
  return -1;
}

std::optional<Vector2> TextLabel::LinkScreenPoint(int linkIndex) const {
  for (const Cell& cell : LayOut()) {
    if (cell.link == linkIndex) return Vector2{(cell.min.x + cell.max.x) / 2, (cell.min.y + cell.max.y) / 2};
  }
  return std::nullopt;
}

// Glyphs are not rasterised yet: the label lays out and takes the pointer, and draws nothing.
void TextLabel::Draw(UIDrawContext& /*context*/) const {}

}  // namespace stavo
