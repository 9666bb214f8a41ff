#include "Engine/UI/RichText.h"

#include <algorithm>
#include <utility>

namespace stavo {

namespace {

std::size_t CodePointLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// The id of an opening link tag's body ("link=\"id\"" or "link=id"), quotes removed.
std::string LinkIdOf(std::string_view body) {
  std::string_view id = body.substr(5);
  if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') && id.back() == id.front()) {
    id = id.substr(1, id.size() - 2);
  }
  return std::string(id);
}

class Parser {
 public:
  ParsedRichText Parse(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
      if (text[at] == '<') {
        const std::size_t close = text.find('>', at + 1);
        const std::size_t nextOpen = text.find('<', at + 1);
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
      const std::size_t length = std::min(CodePointLength(static_cast<unsigned char>(text[at])), text.size() - at);
      Character(text.substr(at, length));
      at += length;
    }
    return std::move(result_);
  }

 private:
  void Tag(std::string_view body) {
    if (body == "br") {
      LineBreak();
    } else if (body.starts_with("link=")) {
      result_.links.push_back({LinkIdOf(body), {}});
      openLink_ = static_cast<int>(result_.links.size()) - 1;
    } else if (body == "/link") {
      openLink_ = -1;
    }
  }
  void LineBreak() {
    result_.glyphs.push_back({true, openLink_});
    result_.plainText += '\n';
  }
  void Character(std::string_view utf8) {
    result_.glyphs.push_back({false, openLink_});
    result_.plainText += utf8;
    if (openLink_ >= 0) result_.links[static_cast<std::size_t>(openLink_)].linkText += utf8;
  }

  ParsedRichText result_;
  int openLink_ = -1;
};

}  // namespace

ParsedRichText ParseRichText(std::string_view text) { return Parser().Parse(text); }

}  // namespace stavo
