/*
 * Instantiates the sequence behind LocVariations once, as the header's extern template declaration
 * requires.
 */
#include "Sdk/Localization/Package/LocVariations.h"

#include "Sdk/Localization/Package/InPlaceSequenceMembers.h"

namespace Qalvi::Content::QLocalization {

template class InPlaceSequence<LocVariationEntry, 2, kTooManyVariations>;

}  // namespace Qalvi::Content::QLocalization
