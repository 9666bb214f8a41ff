#include "Sdk/Localization/Localizer/LocalizerToken.h"

#include <span>

namespace Qalvi::Content::QLocalization {

LocalizerToken::LocalizerToken(std::shared_ptr<const Source> source, std::string bundle, std::string key)
    : source_(std::move(source)),
      bundle_(std::move(bundle)),
      key_(std::move(key)),
      attributes_(source_->stringLookup->GetStringAttributes(*bundle_, *key_)) {}

LocalizerToken::LocalizerToken(std::shared_ptr<const QLocalization::Locale> locale, std::optional<std::string> value)
    : locale_(std::move(locale)), value_(std::move(value)) {}

void LocalizerToken::SetCountDecimal(const std::optional<sys::Decimal>& count) {
  attributes_.Plural(count ? Locale().Pluralizer().ForDecimal(*count) : Plural::Singular);
}

void LocalizerToken::SetCount(std::optional<double> count) {
  SetCountDecimal(count ? std::optional<sys::Decimal>(sys::Decimal::FromDouble(*count)) : std::nullopt);
}

std::optional<std::string> LocalizerToken::LookupValue() const {
  if (!source_) return std::nullopt;
  LocStringAttributes request = attributes_;
  return source_->stringLookup->GetBestVariation(*bundle_, *key_, false, std::span(&request, 1));
}

}  // namespace Qalvi::Content::QLocalization
