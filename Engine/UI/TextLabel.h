#pragma once
// A text on a UI rectangle (a RectTransform on the same object), in rich text, with an exchangeable
// font. Headless layout: every drawn character is a cell half the font size wide and one font size
// high, lines run from the rectangle's top left downwards and wrap at its right edge. Links are found
// under a screen point by that layout.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/RichText.h"
#include "Engine/UI/UIAssets.h"

namespace stavo {

class TextLabel final : public Graphic, public ILayoutElement {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  // The drawn characters, without markup.
  const std::string& plainText() const { return parsed_.plainText; }

  const std::shared_ptr<const FontAsset>& font() const { return font_; }
  void SetFont(std::shared_ptr<const FontAsset> font) { font_ = std::move(font); }
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }

  // The text's links in order of appearance.
  const std::vector<RichTextLink>& linkInfo() const { return parsed_.links; }
  // The index into linkInfo of the link drawn under the screen point; -1 when there is none or the
  // label has no RectTransform.
  int FindIntersectingLink(Vector2 screenPoint) const;
  // The centre of a link's first drawn character; none for an index out of range or without a rectangle.
  std::optional<Vector2> LinkScreenPoint(int linkIndex) const;

  void Draw(UIDrawContext& context) const override;

  // By the headless layout: the widest line unwrapped, and the lines at the rectangle's width.
  float preferredWidth() const override;
  float preferredHeight() const override;

 private:
  struct Cell {
    Vector2 min;
    Vector2 max;
    int link;
  };
  std::vector<Cell> LayOut() const;

  std::string text_;
  ParsedRichText parsed_;
  std::shared_ptr<const FontAsset> font_;
  float fontSize_ = 36;
};

}  // namespace stavo
