/*
 * Instantiates the sequence behind LocWords once, matching the header's extern template
 * declaration.
 */
#include "Sdk/Localization/Package/LocWords.h"

#include "Sdk/Localization/Package/InPlaceSequenceMembers.h"

namespace Qalvi::Content::QLocalization {

template class InPlaceSequence<std::int32_t, 4, kTooManyAttributeWords>;

}  // namespace Qalvi::Content::QLocalization
