/*
 * Writes a long as delimited text and reads it back, rejecting text with too few parts, another
 * type name or an unreadable number.
 */
#include "Source/Framework/Services/Persistence/Adapters/TypedValueText.h"

#include <vector>

#include "Base/Exception.h"
#include "Base/Invariant.h"
#include "Base/TypeName.h"

namespace TovelGames::Framework::Services::Persistence::Adapters {
namespace {

// The pieces are views into the caller's text and must not outlive it. Empty ones are dropped, so
// "a#T##T#b" gives just "a" and "b".
std::vector<std::string_view> NonEmptyPieces(std::string_view text) {
  std::vector<std::string_view> pieces;
  while (true) {
    const auto delimiter = text.find(TypedValueText::TypeDelimeter);
    const auto piece = text.substr(0, delimiter);
    if (!piece.empty()) pieces.push_back(piece);
    // Must come before the removal below, where npos plus the delimiter's length would wrap round
    // to 2.
    if (delimiter == std::string_view::npos) return pieces;
    text.remove_prefix(delimiter + TypedValueText::TypeDelimeter.size());
  }
}

}  // namespace

std::string TypedValueText::SerializeObject(std::int64_t value) {
  std::string text = sys::ToInvariantString(value);
  text += TypeDelimeter;
  text += sys::TypeName<std::int64_t>();
  text += TypeDelimeter;
  text += Int64LibraryName;
  return text;
}

std::int64_t TypedValueText::DeserializeLong(std::string_view text) {
  const auto pieces = NonEmptyPieces(text);
  // An empty value also fails here, as its dropped piece leaves two. The library piece must be
  // present, but its text is not compared.
  if (pieces.size() < 3) throw sys::FormatException("The text does not name a value, its type and its library.");
  if (pieces[1] != sys::TypeName<std::int64_t>()) {
    throw sys::FormatException("The text holds a " + std::string(pieces[1]) + ", not a " +
                               sys::TypeName<std::int64_t>() + ".");
  }
  const auto value = sys::ParseInt64(pieces[0]);
  if (!value) throw sys::FormatException(std::string(pieces[0]) + " is not a valid value for Int64.");
  return *value;
}

}  // namespace TovelGames::Framework::Services::Persistence::Adapters
