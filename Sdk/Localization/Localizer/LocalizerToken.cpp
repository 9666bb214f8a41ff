#include "Sdk/Localization/Localizer/LocalizerToken.h"

#include <span>

#include "Base/Utf16.h"

namespace Qalvi::Content::QLocalization {

void LocalizerToken::SetCountDecimal(const std::optional<sys::Decimal>& count) {
  attributes_.Plural(count ? Locale().Pluralizer().ForDecimal(*count) : Plural::Singular);
}

void LocalizerToken::SetCount(std::optional<double> count) {
  SetCountDecimal(count ? std::optional<sys::Decimal>(sys::Decimal::FromDouble(*count)) : std::nullopt);
}

void LocalizerToken::LookUpValue() {
  if (!source_) {
    value_.reset();
    return;
  }
  LocStringAttributes request = attributes_;
  const IStringLookup& lookup = *source_->stringLookup;
  // The string found when the token was made spares a second search, unless a load came between.
  if (foundGeneration_ != lookup.Generation()) {
    value_ = lookup.GetBestVariation(*bundle_, *key_, false, std::span(&request, 1));
  } else if (!found_) {
    value_.reset();
  } else {
    // Made where it is kept: the usual well-formed text is copied once.
    const std::string_view stored = lookup.BestWordText(*found_, request);
    if (sys::IsValidUtf8(stored)) {
      value_.emplace(stored);
    } else {
      value_.emplace(sys::ToWellFormedUtf8(stored));
    }
  }
}

}  // namespace Qalvi::Content::QLocalization
