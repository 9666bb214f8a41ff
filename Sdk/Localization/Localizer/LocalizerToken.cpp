#include "Sdk/Localization/Localizer/LocalizerToken.h"

#include <span>

namespace Qalvi::Content::QLocalization {

LocalizerToken::LocalizerToken(std::shared_ptr<const QLocalization::Locale> locale,
                               std::shared_ptr<const IStringLookup> stringLookup, std::string bundle, std::string key)
    : locale_(std::move(locale)),
      stringLookup_(std::move(stringLookup)),
      bundle_(std::move(bundle)),
      key_(std::move(key)),
      attributes_(stringLookup_->GetStringAttributes(*bundle_, *key_)) {}

LocalizerToken::LocalizerToken(std::shared_ptr<const QLocalization::Locale> locale, std::optional<std::string> value)
    : locale_(std::move(locale)), value_(std::move(value)) {}

void LocalizerToken::SetCountDecimal(const std::optional<sys::Decimal>& count) {
  attributes_.Plural(count ? locale_->Pluralizer().ForDecimal(*count) : Plural::Singular);
}

void LocalizerToken::SetCount(std::optional<double> count) {
  SetCountDecimal(count ? std::optional<sys::Decimal>(sys::Decimal::FromDouble(*count)) : std::nullopt);
}

std::optional<std::string> LocalizerToken::LookupValue() const {
  if (!stringLookup_) return std::nullopt;
  LocStringAttributes request = attributes_;
  return stringLookup_->GetBestVariation(*bundle_, *key_, false, std::span(&request, 1));
}

}  // namespace Qalvi::Content::QLocalization
