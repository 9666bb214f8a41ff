#pragma once
// The values of a message's numbered slots, in slot order: a token (std::shared_ptr<LocalizerToken>),
// a text, a number or anything with a text form; none prints empty. A message has few slots: up to
// four stay in the array itself, so that a call with its values in braces allocates nothing, and
// those values are moved in, never copied out of an initializer list.

#include <optional>
#include <type_traits>
#include <utility>

#include "Base/Object.h"
#include "Sdk/Localization/Package/InPlaceSequence.h"

namespace Qalvi::Content::QLocalization {

inline constexpr char kTooManyReplacements[] = "Too many replacements.";

class Replacements : public InPlaceSequence<sys::Object, 4, kTooManyReplacements> {
 public:
  Replacements() = default;
  template <class... Values>
    requires(sizeof...(Values) > 0 && (!std::is_same_v<std::remove_cvref_t<Values>, Replacements> && ...) &&
             // std::nullopt stays a translator call's absent values, not a value of its own.
             (!std::is_same_v<std::remove_cvref_t<Values>, std::nullopt_t> && ...) &&
             (std::is_constructible_v<sys::Object, Values &&> && ...))
  Replacements(Values&&... values) {
    reserve(sizeof...(Values));
    (emplace_back(std::forward<Values>(values)), ...);
  }
};

extern template class InPlaceSequence<sys::Object, 4, kTooManyReplacements>;

}  // namespace Qalvi::Content::QLocalization
