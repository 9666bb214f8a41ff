#pragma once
// The rich-text markup of UI labels: tags in angle brackets ("<b>", "<color=#1078FC>", "<br>",
// "<link=\"id\">" … "</link>") are not drawn; "<br>" and '\n' break the line; a link tag makes the
// characters up to its closing tag one clickable run. A '<' without a closing '>' is drawn as it is.

#include <string>
#include <string_view>
#include <vector>

namespace stavo {

struct RichTextLink {
  std::string linkId;
  // The drawn characters of the run, without markup.
  std::string linkText;
};

struct RichTextGlyph {
  bool lineBreak = false;
  // Index into the links, -1 outside every link.
  int link = -1;
};

struct ParsedRichText {
  // One per drawn character (a UTF-8 code point) or line break, in order.
  std::vector<RichTextGlyph> glyphs;
  std::vector<RichTextLink> links;
  // The drawn characters, line breaks as '\n'.
  std::string plainText;
};

ParsedRichText ParseRichText(std::string_view text);

}  // namespace stavo
