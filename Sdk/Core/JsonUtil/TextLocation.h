#pragma once
// Where in a text a parse failed: 0-based line and column (in UTF-16 code units, a line feed starts a
// new line) and a one-line window of the text around the position with a caret at it.

#include <cstdint>
#include <memory>
#include <string>

namespace Qalvi::Core::JsonUtil {

class TextLocation {
 public:
  TextLocation(std::shared_ptr<const std::u16string> text, std::int32_t position, std::int32_t column,
               std::int32_t line, std::string context);

  // Counts lines and columns from `offset` up to `position`; the window spans `contextSize` code units
  // on each side. Positions outside the text are clamped to it.
  static TextLocation Create(std::shared_ptr<const std::u16string> text, std::int32_t offset, std::int32_t position,
                             std::int32_t contextSize);

  const std::shared_ptr<const std::u16string>& Text() const { return text_; }
  std::int32_t Position() const { return position_; }
  std::int32_t Column() const { return column_; }
  std::int32_t Line() const { return line_; }
  // UTF-8, line feeds and tabs shown as blanks.
  const std::string& Context() const { return context_; }

  // "(column,line) context"
  std::string ToString() const;

 private:
  std::shared_ptr<const std::u16string> text_;
  std::int32_t position_;
  std::int32_t column_;
  std::int32_t line_;
  std::string context_;
};

}  // namespace Qalvi::Core::JsonUtil
