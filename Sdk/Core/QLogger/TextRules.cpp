/*
 * Brings names to one comparable form: " FIRST" and "first" become equal.
 */
#include "Sdk/Core/QLogger/TextRules.h"

#include "Base/WhiteSpace.h"

namespace Qalvi::Core::QLogger {

std::string LowerCased(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    // Only A to Z change, so bytes of multi-byte characters stay intact.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string SanitizedName(std::string_view name) { return LowerCased(sys::Trim(name)); }

}  // namespace Qalvi::Core::QLogger
