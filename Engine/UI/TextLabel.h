#pragma once
// A text on a UI rectangle (a RectTransform on the same object), in rich text (RichText.h) unless that
// is switched off, with an exchangeable font asset drawn through the font alias table. The text is laid
// out in its rectangle with the font's real metrics (TextLayout.h); links are found under a screen
// point by the same layout the renderer draws: the screen rectangle at its canvas's scale.
// The layout is kept until the text, a setting, the rectangle or the scale changes, and characters are
// rasterised once per font and size, so a label that does not change costs only its blending per frame.
// Main thread; Draw in the render phase.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/RichText.h"
#include "Engine/UI/TextLayout.h"
#include "Engine/UI/UIAssets.h"

namespace stavo {

class TextLabel final : public Graphic, public ILayoutElement {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  // The drawn characters, without markup.
  const std::string& plainText() const { return parsed_.plainText; }
  // Off: markup is drawn as it is typed.
  bool richText() const { return richText_; }
  void SetRichText(bool richText);

  const std::shared_ptr<const FontAsset>& font() const { return font_; }
  void SetFont(std::shared_ptr<const FontAsset> font);
  // In canvas units.
  float fontSize() const { return style_.fontSize; }
  void SetFontSize(float size) { Change(style_.fontSize, size); }
  bool bold() const { return style_.bold; }
  void SetBold(bool bold) { Change(style_.bold, bold); }

  HorizontalTextAlignment horizontalAlignment() const { return style_.horizontal; }
  void SetHorizontalAlignment(HorizontalTextAlignment alignment) { Change(style_.horizontal, alignment); }
  VerticalTextAlignment verticalAlignment() const { return style_.vertical; }
  void SetVerticalAlignment(VerticalTextAlignment alignment) { Change(style_.vertical, alignment); }
  bool wrapping() const { return style_.wrap; }
  void SetWrapping(bool wrap) { Change(style_.wrap, wrap); }
  TextOverflow overflow() const { return style_.overflow; }
  void SetOverflow(TextOverflow overflow) { Change(style_.overflow, overflow); }
  // Times the font's line height.
  float lineSpacing() const { return style_.lineSpacing; }
  void SetLineSpacing(float spacing) { Change(style_.lineSpacing, spacing); }

  // On: the largest whole size from minFontSize to maxFontSize at which the text fits its rectangle
  // (minFontSize when none does); fontSize is then not used.
  bool autoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize) { Change(autoSize_, autoSize); }
  float minFontSize() const { return minFontSize_; }
  float maxFontSize() const { return maxFontSize_; }
  void SetFontSizeRange(float minSize, float maxSize);

  // The text laid out in its rectangle (an empty layout without a RectTransform); valid until the label
  // changes or is laid out in another rectangle or scale.
  const TextLayout& layout() const;
  // In canvas units: the widest line unwrapped, and the height of the lines wrapped at the
  // rectangle's width (unwrapped without a rectangle), at fontSize.
  float preferredWidth() const override;
  float preferredHeight() const override;

  // The text's links in order of appearance.
  const std::vector<RichTextLink>& linkInfo() const { return parsed_.links; }
  // The index into linkInfo of the link drawn under the screen point; -1 when there is none or the
  // label has no RectTransform.
  int FindIntersectingLink(Vector2 screenPoint) const;
  // The centre of a link's first drawn character; none for an index out of range or without a rectangle.
  std::optional<Vector2> LinkScreenPoint(int linkIndex) const;

  void Draw(UIDrawContext& context) const override;

 private:
  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    ++version_;
  }
  void Parse();
  const TextLayout& LayoutIn(ScreenRect area, float scale) const;
  TextLayout Fitted(ScreenRect area, float scale) const;

  struct CachedLayout {
    ScreenRect area;
    float scale = 0;
    std::uint64_t version = 0;
    TextLayout layout;
  };

  std::string text_;
  ParsedRichText parsed_;
  bool richText_ = true;
  std::shared_ptr<const FontAsset> font_;
  TextStyle style_;
  bool autoSize_ = false;
  float minFontSize_ = 18;
  float maxFontSize_ = 72;
  std::uint64_t version_ = 1;
  mutable std::optional<CachedLayout> cached_;
};

}  // namespace stavo
