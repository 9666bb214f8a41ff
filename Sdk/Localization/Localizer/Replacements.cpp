/*
 * Makes the one compiled copy of the four-in-place object sequence that Replacements extends.
 */
#include "Sdk/Localization/Localizer/Replacements.h"

#include "Sdk/Localization/Package/InPlaceSequenceMembers.h"

namespace Qalvi::Content::QLocalization {

template class InPlaceSequence<sys::Object, 4, kTooManyReplacements>;

}  // namespace Qalvi::Content::QLocalization
