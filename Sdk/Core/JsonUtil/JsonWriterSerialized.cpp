// Splicing pre-serialized JSON: one pass that validates each character against the last one written,
// drops white space outside strings and re-emits line breaks, with no parse tree. Indices in the
// messages count UTF-16 code units.

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Base/Format.h"
#include "Base/Utf16.h"
#include "Sdk/Core/JsonUtil/JsonString.h"
#include "Sdk/Core/JsonUtil/JsonWriter.h"
#include "Base/Utf16.h"

namespace Qalvi::Core::JsonUtil {

namespace {

// Turns one code point back into UTF-8, so that a message can show the refused character even when
// it is not ASCII.
std::string CharText(char32_t character) {
  std::string text;
  sys::AppendUtf8(text, character);
  return text;
}

bool IsDigit(char32_t character) { return character >= '0' && character <= '9'; }
bool IsBlank(char32_t character) {
  return character == '\t' || character == '\n' || character == '\r' || character == ' ';
}

// A value has just ended: a string, a group, a literal or a number.
bool EndsValue(char32_t last) {
  // One character is enough to tell: `e` closes true and false, `l` closes null. The callers ask
  // only outside strings, where a quote as the last character is a closing one.
  return last == '"' || last == ']' || last == '}' || last == 'e' || last == 'l' || IsDigit(last);
}

}  // namespace

// A state machine over the text: inString_ and inNumber_ choose whether InString, InNumber or
// Structural gets the next character, and last_ stands in for a parser's state. Brackets go onto
// the writer's own groups stack, so nesting inside the text continues that of the surrounding
// document. An instance serves one Run, since position and flags are not reset.
class JsonWriter::SerializedJsonValidator {
 public:
  // The length is counted in UTF-16 units because it is compared with index_, not with the byte
  // offset at_.
  SerializedJsonValidator(JsonWriter& writer, std::string_view json)
      : writer_(writer), json_(json), input_(json), length_(static_cast<std::int64_t>(sys::Utf16Length(json))) {}

  // The last character written, a blank for none.
  char32_t Run() {
    while (at_ < json_.size()) {
      const sys::Utf8CodePoint decoded = sys::DecodeUtf8At(json_, at_);
      bytes_ = decoded.byteCount;
      // The two positions advance separately: U+1F600 moves at_ by 4 bytes but index_ by 2, as it
      // takes a surrogate pair in UTF-16.
      units_ = decoded.value >= 0x10000 ? 2 : 1;
      if (inString_) {
        // A comma or closing bracket right after a number makes InNumber return false, and the
        // same character then goes to Structural. In `[1]` the `]` takes both steps, first ending
        // the number and then closing the array.
        InString(decoded.value);
      } else if (!inNumber_ || !InNumber(decoded.value)) {
        Structural(decoded.value);
      }
      // The step sizes are fields because Literal raises them to take a whole word at once.
      at_ += bytes_;
      index_ += units_;
    }
    if (inString_) Refuse("String unterminated in serialized JSON string.  String: {0}", {});
    // Blanks are not written, so a comma followed only by white space is still the last character
    // here and is refused.
    if (last_ == ',') Refuse("Ending comma in serialized JSON string.  String: {0}", {});
    return last_;
  }

 private:
  void InString(char32_t character) {
    if (escapeOpen_) {
      // Cleared before the switch, so the second backslash of an escaped pair is written as data
      // and does not open another escape.
      escapeOpen_ = false;
      switch (character) {
        case '"':
        case '/':
        case '\\':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't': Write(character); return;
        case 'u': UnicodeEscape(); return;
        default:
          // index_ stands on the character after the backslash, so index_ - 1 reports the
          // backslash itself.
          Refuse("Unexpected escape sequence \\{0} in JSON string at index {1}.  String: {2}",
                 {CharText(character), index_ - 1});
      }
    }
    if (character == '"') {
      inString_ = false;
    } else if (character < 32) {
      Refuse("Unescaped control character {0} found in JSON string at index {1}.  String: {2}",
             {static_cast<int>(character), index_});
    } else {
      escapeOpen_ = character == '\\';
    }
    Write(character);
  }

  // The `u` of a `\u` escape; its four digits follow as ordinary characters.
  void UnicodeEscape() {
    if (index_ + 5 >= length_) {
      Refuse(
          "Unexpected end of string where hex digit is expected in serialized JSON string at index {0}.  String: {1}",
          {index_});
    }
    for (std::size_t digit = 1; digit <= 4; ++digit) {
      // Adding the digit count to a byte offset is right because a non-ASCII character is refused
      // at once, so the digits passed so far took one byte each.
      const char32_t hex = sys::DecodeUtf8At(json_, at_ + digit).value;
      if (hex > 0x7F || JsonString::ParseHexDigit(static_cast<char16_t>(hex)) < 0) {
        Refuse("Unexpected character {0} where hex digit expected in serialized JSON string at index {1}.  String: {2}",
               {CharText(hex), index_ + static_cast<std::int64_t>(digit)});
      }
    }
    // Only the `u` is written and consumed here; Run then passes the digits through InString one
    // by one.
    Write('u');
  }

  // False when the character ends the number and is to be read as a structural character.
  bool InNumber(char32_t character) {
    if (IsBlank(character)) {
      // The blank is dropped, but last_ still holds the number's last character. In `1 2` the 2
      // therefore meets EndsValue in NumberStart and is refused instead of being joined into 12.
      inNumber_ = false;
    } else if (character == '+' || character == '-') {
      // A leading minus is taken by NumberStart, so a sign seen here can only belong to an
      // exponent, as in `1e-5`.
      if (last_ != 'e' && last_ != 'E') {
        Refuse(
            "Serialized json string has {0} not at beginning or immediately after exponent at index {1}.  String: {2}",
            {CharText(character), index_});
      }
      Write(character);
    } else if (IsDigit(character)) {
      Write(character);
    } else if (character == '.') {
      // The exponent counts too: after `1e5` a decimal point is refused just like a second one in
      // `1.2.3`.
      if (seenDot_ || seenExp_) {
        Refuse("Serialized json string has an unexpected decimal at index {0}.  String: {1}", {index_});
      }
      seenDot_ = true;
      Write(character);
    } else if (character == 'e' || character == 'E') {
      if (seenExp_)
        Refuse("Serialized JSON string has a number with multiple exponents at index {0}.  String: {1}", {index_});
      seenExp_ = true;
      Write(character);
    } else if (character == ',' || character == ']' || character == '}') {
      inNumber_ = false;
      return false;
    } else {
      Refuse("Unexpected character {0} in serialized JSON string at index {1}.  String: {2}",
             {CharText(character), index_});
    }
    return true;
  }

  // Reads a character outside strings and numbers. What may come next is judged by last_ and, for
  // colons and closing brackets, by the innermost open group.
  void Structural(char32_t character) {
    if (character == '-' || IsDigit(character)) return NumberStart(character);
    switch (character) {
      case '\t':
      case '\n':
      case '\r':
      case ' ': return;
      case '"':
        if (EndsValue(last_))
          Refuse("Unexpected string start in serialized json string at index {0}.  String: {1}", {index_});
        inString_ = true;
        Write(character);
        return;
      case ',':
        // A comma needs a finished value before it, which refuses `[,` and `1,,2` alike.
        if (!EndsValue(last_))
          Refuse("Unexpected comma in serialized JSON string at index {0}.  String: {1}", {index_});
        Write(character);
        writer_.EmitNewline(writer_.Depth());
        return;
      case ':':
        // Inside an array a colon is refused even after a string; with no group open only the
        // preceding quote is checked.
        if (last_ != '"' || (!writer_.groups.empty() && writer_.groups.back() != GroupType::Object)) {
          Refuse("Unexpected colon not after a string terminator for an object key at index {0}.  String: {1}",
                 {index_});
        }
        Write(character);
        return;
      case '[':
        return Open(GroupType::Array, "Unexpected array start in serialized JSON string at index {0}.  String: {1}");
      case '{':
        return Open(GroupType::Object, "Unexpected object start in serialized JSON string at index {0}.  String: {1}");
      case ']':
        return Close(GroupType::Array,
                     "Serialized JSON string will unexpectedly terminate an array at index {0}.  String: {1}");
      case '}':
        return Close(GroupType::Object,
                     "Serialized JSON string will unexpectedly terminate an object at index {0}.  String: {1}");
      case 't': return Literal("true");
      case 'f': return Literal("false");
      case 'n': return Literal("null");
      default:
        Refuse("Unexpected character '{0}' in serialized JSON string at index {1}.  String: {2}",
               {CharText(character), index_});
    }
  }

  void NumberStart(char32_t character) {
    if (EndsValue(last_)) {
      Refuse("Unexpected number start {0} in serialized json string at index {1}.  String: {2}",
             {CharText(character), index_});
    }
    inNumber_ = true;
    // Both flags belong to a single number and must be reset, or the second number in `[1.5,2.5]`
    // would be refused for its decimal point.
    seenDot_ = false;
    seenExp_ = false;
    Write(character);
  }

  void Open(GroupType type, std::string_view refusal) {
    if (EndsValue(last_)) Refuse(refusal, {index_});
    Write(type == GroupType::Array ? '[' : '{');
    // Pushed before the line break, so the group's content is indented one level deeper than its
    // bracket.
    writer_.groups.push_back(type);
    writer_.EmitNewline(writer_.Depth());
  }

  void Close(GroupType type, std::string_view refusal) {
    std::vector<GroupType>& groups = writer_.groups;
    if (groups.empty()) Refuse(refusal, {index_});
    const GroupType closed = groups.back();
    // Popped before the line break, so the closing bracket lines up with the level of the opening
    // one. A refusal after this leaves the stack already shortened.
    groups.pop_back();
    // Besides a bracket of the wrong kind, this refuses a key without a value, as in `{"a":}`, and
    // a comma before the bracket, as in `[1,]`.
    if (closed != type || last_ == ':' || last_ == ',') Refuse(refusal, {index_});
    writer_.EmitNewline(writer_.Depth());
    Write(type == GroupType::Array ? ']' : '}');
  }

  void Literal(std::string_view word) {
    const auto rest = word.size() - 1;
    // The length test comes first, so a word cut off at the end is refused; for `true` the rest is
    // 3 and index_ + 3 must still be inside the text.
    if (index_ + static_cast<std::int64_t>(rest) >= length_ || json_.substr(at_ + 1, rest) != word.substr(1)) {
      Refuse("Unexpected token in serialized JSON string at index {0}.  String: {1}", {index_});
    }
    for (const char character : word) Write(static_cast<unsigned char>(character));
    // Makes Run step over the whole word: `null` starting at byte 1 continues at byte 5.
    bytes_ = word.size();
    units_ = static_cast<std::int64_t>(word.size());
  }

  void Write(char32_t character) {
    sys::AppendUtf8(writer_.mWriter, character);
    // Dropped white space does not come through here, so last_ names the last significant
    // character.
    last_ = character;
  }

  // Every message ends with the whole input.
  [[noreturn]] void Refuse(std::string_view format, std::initializer_list<sys::Object> arguments) const {
    std::vector<sys::Object> all(arguments);
    // The input goes last, so its placeholder number equals the count of the other arguments: {2}
    // after a character and an index.
    all.emplace_back(input_);
    throw sys::ArgumentException(sys::Format(format, std::span<const sys::Object>(all)));
  }

  JsonWriter& writer_;
  std::string_view json_;
  std::string input_;
  std::int64_t length_;
  std::size_t at_ = 0;      // byte offset of the current character
  std::int64_t index_ = 0;  // its index in UTF-16 code units
  std::size_t bytes_ = 0;   // bytes the current step consumes
  std::int64_t units_ = 0;  // code units the current step consumes
  bool inString_ = false;
  bool inNumber_ = false;
  bool seenDot_ = false;
  bool seenExp_ = false;
  bool escapeOpen_ = false;
  char32_t last_ = ' ';
};

void JsonWriter::WriteSerialized(std::string_view buffer, bool validate) {
  // Makes CheckValueExpected pass inside an object without an ObjectKey call, so the text may
  // bring its own key, as in `"a":1`.
  objectKeyWritten = true;
  BeforeValue();
  if (!validate) {
    // Appended as it stands: brackets in the text do not reach groups, and its line breaks stay as
    // they are.
    mWriter += buffer;
    AfterValue();
    return;
  }
  const char32_t last = SerializedJsonValidator(*this, buffer).Run();
  AfterValue();
  // Text that stops after an opening bracket or a key (or is empty) leaves no value for a comma to follow.
  if (!EndsValue(last)) {
    // After `{"a":` the next write is the value of that key, so the key flag is set; after `[` or
    // empty text both flags are false.
    comma = false;
    objectKeyWritten = last == ':';
  }
}

}  // namespace Qalvi::Core::JsonUtil
