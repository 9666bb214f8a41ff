#pragma once
// The packed attribute words of a string's replacement slots or of a variation's request, in order.
// Up to four words (the slots of nearly every message) are held in place, more on the heap.

#include <cstdint>

#include "Sdk/Localization/Package/InPlaceSequence.h"

namespace Qalvi::Content::QLocalization {

inline constexpr char kTooManyAttributeWords[] = "Too many attribute words.";

using LocWords = InPlaceSequence<std::int32_t, 4, kTooManyAttributeWords>;
extern template class InPlaceSequence<std::int32_t, 4, kTooManyAttributeWords>;

}  // namespace Qalvi::Content::QLocalization
