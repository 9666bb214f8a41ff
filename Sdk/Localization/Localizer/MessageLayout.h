#pragma once
// A message text cut at its placeholders, so that filling it again only copies: the literal runs, as
// views into the text, which must outlive the layout, and after each run the placeholder that ends it
// with the slot it names and its content without padding. A "{" with no "}" after it ends a run and
// is dropped; a run may end the text without any placeholder.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Qalvi::Content::QLocalization {

class MessageLayout {
 public:
  struct Piece {
    std::string_view literal;
    bool isPlaceholder = false;
    // The slot the placeholder names, -1 for none; its content put back in braces when no slot fills it.
    std::int32_t slot = -1;
    std::string unpadded;
  };

  explicit MessageLayout(std::string_view text);

  const std::vector<Piece>& Pieces() const { return pieces_; }
  // The bytes the literal runs add up to.
  std::size_t LiteralLength() const { return literalLength_; }

 private:
  std::vector<Piece> pieces_;
  std::size_t literalLength_ = 0;
};

}  // namespace Qalvi::Content::QLocalization
