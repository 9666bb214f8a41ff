#pragma once
// The possessive forms of Danish, German, Dutch, English, French, Norwegian and Swedish, each a
// Substituter. "Ends with" is an exact, case-sensitive test of the last letters.

#include <string>
#include <string_view>

namespace Qalvi::Content::QLocalization {

class Substituters {
 public:
  // "s" at the end takes "'", anything else "s" ("Hans'", "Peters"); also German and Dutch.
  static std::string Da(std::string_view input);
  static std::string De(std::string_view input) { return Da(input); }
  static std::string Nl(std::string_view input) { return Da(input); }
  // "James'", "Anna's".
  static std::string En(std::string_view input);
  // "d'Eric" before a vowel, "de Paul" otherwise.
  static std::string Fr(std::string_view input);
  // "s", "x" or "z" at the end takes "'", anything else "s"; the empty text stays empty.
  static std::string No(std::string_view input);
  // "s" at the end stays, anything else takes "s".
  static std::string Sv(std::string_view input);
};

}  // namespace Qalvi::Content::QLocalization
