#include "Engine/UI/TextLabel.h"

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
