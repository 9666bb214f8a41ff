#include "Engine/UI/TextLabel.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Fonts/GlyphDrawing.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScreenRect.h"

namespace stavo {
namespace {

constexpr float kUnboundedExtent = 1e7f;

bool SameArea(const ScreenRect& a, const ScreenRect& b) {
  return a.min.x == b.min.x && a.min.y == b.min.y && a.max.x == b.max.x && a.max.y == b.max.y;
}

// The size at which a text laid out at `size` would about fill the area it overflows: its extents grow
// roughly in proportion to its size. None when it overflows neither way (a line dropped, say).
std::optional<int> ProportionalSize(const TextLayout& layout, float size, const ScreenRect& area) {
  const float width = area.max.x - area.min.x;
  const float height = area.max.y - area.min.y;
  float factor = 1;
  if (layout.width > width && layout.width > 0) factor = std::min(factor, width / layout.width);
  if (layout.height > height && layout.height > 0) factor = std::min(factor, height / layout.height);
  if (factor >= 1) return std::nullopt;
  return static_cast<int>(std::floor(size * factor));
}

}  // namespace

void TextLabel::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Parse();
}

void TextLabel::SetRichText(bool richText) {
  if (richText == richText_) return;
  richText_ = richText;
  Parse();
}

void TextLabel::Parse() {
  parsed_ = richText_ ? ParseRichText(text_) : PlainRichText(text_);
  ++version_;
}

void TextLabel::SetFont(std::shared_ptr<const FontAsset> font) {
  font_ = std::move(font);
  Change(style_.fontName, font_ ? font_->name : std::string());
}

void TextLabel::SetFontSizeRange(float minSize, float maxSize) {
  Change(minFontSize_, std::min(minSize, maxSize));
  Change(maxFontSize_, std::max(minSize, maxSize));
}

TextLayout TextLabel::Fitted(ScreenRect area, float scale) const {
  if (!autoSize_) return LayOutText(parsed_, style_, area, scale);
  TextStyle style = style_;
  const auto layOutAt = [&](float size) {
    style.fontSize = size;
    return LayOutText(parsed_, style, area, scale);
  };
  // A size tried after the largest matters only when it fits: one whose font's line height alone
  // overflows is rejected without measuring its characters, and so without its size's hinting setup.
  const auto tryAt = [&](float size) {
    style.fontSize = size;
    if (!CertainlyOverflows(parsed_, style, area, scale)) return LayOutText(parsed_, style, area, scale);
    TextLayout overflowing;
    overflowing.fits = false;
    return overflowing;
  };
  TextLayout largest = layOutAt(maxFontSize_);
  if (largest.fits) return largest;
  // Fitting shrinks with the size, so the largest fitting whole size is found by halving. Each size laid
  // out sets the font file's face to that size and measures every character anew, so the search first
  // tries the size the overflow suggests and then its neighbour, which is most often the answer. The
  // neighbour above the suggestion is laid out ahead of it: when the suggestion fits and the neighbour
  // does not, as is most common, the face is then left at the size drawn, which spares setting it back
  // and preparing that size's hinting again. The search decides as before; only a suggestion that does
  // not fit has its neighbour above laid out in vain.
  int low = static_cast<int>(std::ceil(minFontSize_));
  int high = static_cast<int>(std::floor(maxFontSize_)) - 1;
  std::optional<int> guess = ProportionalSize(largest, maxFontSize_, area);
  std::optional<std::pair<int, TextLayout>> above;
  if (guess && low <= high && std::clamp(*guess, low, high) < high) {
    const int size = std::clamp(*guess, low, high) + 1;
    above.emplace(size, tryAt(static_cast<float>(size)));
  }
  const auto probe = [&](int size) {
    if (!above || above->first != size) return tryAt(static_cast<float>(size));
    TextLayout laidOut = std::move(above->second);
    above.reset();
    return laidOut;
  };
  int guidedProbes = guess ? 2 : 0;
  std::optional<TextLayout> best;
  while (low <= high) {
    const int middle = guidedProbes > 0 ? std::clamp(*guess, low, high) : low + (high - low) / 2;
    TextLayout candidate = probe(middle);
    const bool fits = candidate.fits;
    if (fits) {
      best = std::move(candidate);
      low = middle + 1;
    } else {
      high = middle - 1;
    }
    guess = fits ? middle + 1 : middle - 1;
    --guidedProbes;
  }
  return best ? std::move(*best) : layOutAt(minFontSize_);
}

const TextLayout& TextLabel::LayoutIn(ScreenRect area, float scale) const {
  if (!cached_ || cached_->version != version_ || cached_->scale != scale || !SameArea(cached_->area, area)) {
    cached_ = CachedLayout{area, scale, version_, Fitted(area, scale)};
  }
  return cached_->layout;
}

const TextLayout& TextLabel::layout() const {
  static const TextLayout kNone;
  const auto rect = GetSceneObject().GetComponent<RectTransform>();
  return rect ? LayoutIn(ScreenRectOf(*rect), CanvasScaleOf(*this)) : kNone;
}

float TextLabel::preferredWidth() const {
  TextStyle style = style_;
  style.wrap = false;
  style.overflow = TextOverflow::Overflow;
  return LayOutText(parsed_, style, {{0, 0}, {kUnboundedExtent, kUnboundedExtent}}, 1).width;
}

float TextLabel::preferredHeight() const {
  if (parsed_.glyphs.empty()) return 0;  // an empty label takes no line, so a fitter folds it away
  TextStyle style = style_;
  style.overflow = TextOverflow::Overflow;
  const auto rect = GetSceneObject().GetComponent<RectTransform>();
  const float width = rect ? rect->size().x : kUnboundedExtent;
  return LayOutText(parsed_, style, {{0, 0}, {width, kUnboundedExtent}}, 1).height;
}

int TextLabel::FindIntersectingLink(Vector2 screenPoint) const {
  for (const LaidOutGlyph& glyph : layout().glyphs) {
    if (glyph.link >= 0 && glyph.cell.Contains(screenPoint)) return glyph.link;
  }
  return -1;
}

std::optional<Vector2> TextLabel::LinkScreenPoint(int linkIndex) const {
  for (const LaidOutGlyph& glyph : layout().glyphs) {
    if (glyph.link == linkIndex && glyph.source != LaidOutGlyph::kNoSource) {
      return Vector2{(glyph.cell.min.x + glyph.cell.max.x) / 2, (glyph.cell.min.y + glyph.cell.max.y) / 2};
    }
  }
  return std::nullopt;
}

void TextLabel::Draw(UIDrawContext& context) const {
  const Color tint = color() * context.tint;
  for (const LaidOutGlyph& glyph : LayoutIn(context.rect, context.scale).glyphs) {
    if (glyph.font == nullptr) continue;
    Color ink = glyph.color ? (*glyph.color * context.tint).WithAlpha(glyph.color->a * tint.a) : tint;
    ink.a *= context.alpha;
    DrawGlyph(context.target, glyph.font->Bitmap(glyph.character), static_cast<int>(glyph.penX),
              static_cast<int>(glyph.baseline), ink, context.clip);
  }
}

}  // namespace stavo
