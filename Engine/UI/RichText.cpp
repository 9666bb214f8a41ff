/*
 * Turns label text into glyphs, links and plain text in one pass from left to right. Parser walks
 * the bytes, hands complete tags to Tag and the rest to LineBreak or Character, which append to
 * the same result. Apart from "<br>", tags add no glyph: they change the style stack or the open
 * link, which Glyph copies into the glyphs made afterwards. With markup off the same walk runs
 * without looking for tags, so both entry points treat characters and '\n' alike.
 */
#include "Engine/UI/RichText.h"

#include <charconv>
#include <utility>

namespace stavo {

// `at` must lie inside the text, as the lead byte is read unchecked. Its high bits give the length
// and its low bits the start of the code; each following byte adds six bits: E2 82 AC gives 0x2,
// 0x82, then 0x20AC with length 3. A malformed sequence counts as one byte, so the caller goes on
// at the very next one.
std::pair<char32_t, std::size_t> DecodeUtf8(std::string_view text, std::size_t at) {
  constexpr std::pair<char32_t, std::size_t> kMalformed{0xFFFD, 1};
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t code = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    code = lead & 0x07;
  } else {
    return kMalformed;
  }
  if (at + length > text.size()) return kMalformed;
  for (std::size_t index = 1; index < length; ++index) {
    const auto next = static_cast<unsigned char>(text[at + index]);
    if ((next & 0xC0) != 0x80) return kMalformed;
    code = (code << 6) | (next & 0x3F);
  }
  return {code, length};
}

namespace {

// The id of an opening link tag's body ("link=\"id\"" or "link=id"), quotes removed.
std::string LinkIdOf(std::string_view body) {
  std::string_view id = body.substr(5);
  // The size test keeps a lone quote, which is both the first and the last character, from being
  // stripped as a pair.
  if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') && id.back() == id.front()) {
    id = id.substr(1, id.size() - 2);
  }
  return std::string(id);
}

std::optional<int> HexByte(std::string_view digits) {
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  // The whole text must be consumed: "1G" yields 1 but stops before the G, so it is refused.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ColorOf(std::string_view value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  if (value.empty() || value.front() != '#' || (value.size() != 7 && value.size() != 9)) return std::nullopt;
  int channels[4] = {0, 0, 0, 255};
  // The size includes the '#', so 7 gives three rounds and 9 gives four; after three, alpha keeps
  // its 255. "#FF8000" becomes 255, 128, 0, 255.
  for (std::size_t index = 0; 1 + 2 * index < value.size(); ++index) {
    const auto byte = HexByte(value.substr(1 + 2 * index, 2));
    if (!byte) return std::nullopt;
    channels[index] = *byte;
  }
  return Color::FromRgb8(static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
                         static_cast<std::uint8_t>(channels[2]), static_cast<std::uint8_t>(channels[3]));
}

std::optional<float> NumberOf(std::string_view value) {
  float number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size() || number <= 0) return std::nullopt;
  return number;
}

class Parser {
 public:
  explicit Parser(bool markup) : markup_(markup) {}

  ParsedRichText Parse(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
      if (markup_ && text[at] == '<') {
        const std::size_t close = text.find('>', at + 1);
        const std::size_t nextOpen = text.find('<', at + 1);
        // Another '<' before the '>' means this one opens no tag: in "a < b <b>" the first is
        // drawn and the second starts the tag.
        if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close)) {
          Tag(text.substr(at + 1, close - at - 1));
          at = close + 1;
          continue;
        }
      }
      if (text[at] == '\n') {
        LineBreak();
        ++at;
        continue;
      }
      const auto [character, length] = DecodeUtf8(text, at);
      Character(character, text.substr(at, length));
      at += length;
    }
    // The result is moved out, so a Parser serves for one text.
    return std::move(result_);
  }

 private:
  struct Style {
    bool bold = false;
    std::optional<Color> color;
    std::optional<float> size;
    float sizeFactor = 1;
  };

  void Tag(std::string_view body) {
    if (body == "br") {
      LineBreak();
    } else if (body.starts_with("link=")) {
      result_.links.push_back({LinkIdOf(body), {}});
      // Links do not nest: a new one takes over from the open one, and "/link" then closes the new
      // one without returning to the earlier.
      openLink_ = static_cast<int>(result_.links.size()) - 1;
    } else if (body == "/link") {
      openLink_ = -1;
    } else if (body == "b") {
      Push([](Style& style) { style.bold = true; });
    } else if (body.starts_with("color=")) {
      const auto color = ColorOf(body.substr(6));
      // An unreadable colour still pushes an unchanged style, so that its closing tag has an entry
      // of its own to pop. Sizes do the same.
      Push([&](Style& style) { style.color = color ? color : style.color; });
    } else if (body.starts_with("size=")) {
      std::string_view value = body.substr(5);
      const bool percent = value.ends_with('%');
      const auto number = NumberOf(percent ? value.substr(0, value.size() - 1) : value);
      Push([&](Style& style) {
        if (!number) return;
        if (percent) {
          // Percentages multiply: 50% inside 50% gives a factor of 0.25, and 50% inside size 40
          // gives 20. An absolute size starts afresh.
          style.sizeFactor *= *number / 100;
          if (style.size) *style.size *= *number / 100;
        } else {
          style.size = *number;
          style.sizeFactor = 1;
        }
      });
    } else if (body == "/b" || body == "/color" || body == "/size") {
      // Pops the innermost style whatever its kind. The base style stays, since Push and Glyph
      // read the top without checking for an empty stack.
      if (styles_.size() > 1) styles_.pop_back();
    }
  }
  template <class Change>
  void Push(Change change) {
    Style style = styles_.back();
    change(style);
    styles_.push_back(style);
  }
  RichTextGlyph Glyph(char32_t character, bool lineBreak) const {
    const Style& style = styles_.back();
    return {lineBreak, character, openLink_, style.bold, style.color, style.size, style.sizeFactor};
  }
  // A break inside a link carries the link's index in its glyph but adds nothing to the link's
  // text.
  void LineBreak() {
    result_.glyphs.push_back(Glyph('\n', true));
    result_.plainText += '\n';
  }
  void Character(char32_t character, std::string_view utf8) {
    result_.glyphs.push_back(Glyph(character, false));
    result_.plainText += utf8;
    if (openLink_ >= 0) result_.links[static_cast<std::size_t>(openLink_)].linkText += utf8;
  }

  bool markup_;
  ParsedRichText result_;
  std::vector<Style> styles_{Style{}};
  int openLink_ = -1;
};

}  // namespace

ParsedRichText ParseRichText(std::string_view text) { return Parser(true).Parse(text); }

ParsedRichText PlainRichText(std::string_view text) { return Parser(false).Parse(text); }

}  // namespace stavo
