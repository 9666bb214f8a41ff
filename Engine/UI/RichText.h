#pragma once
// The rich-text markup of UI labels: tags in angle brackets are not drawn. "<br>" and '\n' break the
// line; "<link=\"id\">" … "</link>" makes the characters up to its closing tag one clickable run;
// "<b>" … "</b>" draws bold, "<color=#RRGGBB>" or "<color=#RRGGBBAA>" … "</color>" tints, and
// "<size=N>" (canvas units) or "<size=N%>" (of the label's size) … "</size>" resizes; style tags nest.
// A '<' without a closing '>' is drawn as it is; a tag the markup does not know is dropped.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Rendering/Color.h"

namespace stavo {

struct RichTextLink {
  std::string linkId;
  // The drawn characters of the run, without markup.
  std::string linkText;
};

struct RichTextGlyph {
  bool lineBreak = false;
  // The code point drawn ('\n' for a line break; U+FFFD for bytes that are no UTF-8).
  char32_t character = 0;
  // Index into the links, -1 outside every link.
  int link = -1;
  bool bold = false;
  // Replaces the label's colour; none: the label's.
  std::optional<Color> color;
  // In canvas units; none: the label's size times sizeFactor.
  std::optional<float> size;
  float sizeFactor = 1;
};

struct ParsedRichText {
  // One per drawn character (a UTF-8 code point) or line break, in order.
  std::vector<RichTextGlyph> glyphs;
  std::vector<RichTextLink> links;
  // The drawn characters, line breaks as '\n'.
  std::string plainText;
};

ParsedRichText ParseRichText(std::string_view text);

// The text as it is, every character drawn, for labels that show the player's typing.
ParsedRichText PlainRichText(std::string_view text);

// The code point at `at` and its length in bytes; U+FFFD for a malformed sequence (length 1).
std::pair<char32_t, std::size_t> DecodeUtf8(std::string_view text, std::size_t at);

}  // namespace stavo
