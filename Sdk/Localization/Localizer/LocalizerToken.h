#pragma once
// A word or phrase on its way into a message: either a string of a locale's lookup, whose text is
// looked up only when first needed, or a plain text. Its attributes gather what agreement needs: the
// word's own gender and article, the number its count gives, the marks the caller asks for and what
// each message slot it goes into demands. A token is short-lived and belongs to one thread; it keeps
// its lookup alive, so it stays usable after the localizer that made it is gone.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Base/Decimal.h"
#include "Sdk/Localization/Attributes/LocStringAttributes.h"
#include "Sdk/Localization/Locales/Locale.h"
#include "Sdk/Localization/Lookup/IStringLookup.h"

namespace Qalvi::Content::QLocalization {

class LocalizerToken {
 public:
  // What looked-up words are read from, shared by all of them and kept alive by each.
  struct Source {
    std::shared_ptr<const IStringLookup> stringLookup;
    std::shared_ptr<const QLocalization::Locale> locale;
  };

  // Both inline: a token is made on every call, and a call into a constructor took its handle and
  // names through memory.
  // A looked-up word; its attributes start as the string's own word (0 when missing).
  LocalizerToken(std::shared_ptr<const Source> source, const std::string& bundle, const std::string& key)
      : source_(std::move(source)),
        bundle_(bundle),
        key_(key),
        found_(source_->stringLookup->FindString(*bundle_, *key_)),
        foundGeneration_(source_->stringLookup->Generation()) {
    attributes_ = LocStringAttributes(found_ ? found_->Attributes : 0);
  }
  // A plain text, looked up nowhere; copied straight into the token.
  LocalizerToken(std::shared_ptr<const QLocalization::Locale> locale, std::optional<std::string_view> value)
      : locale_(std::move(locale)) {
    if (value) value_.emplace(*value);
  }

  const QLocalization::Locale& Locale() const { return source_ ? *source_->locale : *locale_; }
  const std::optional<std::string>& Bundle() const { return bundle_; }
  const std::optional<std::string>& Key() const { return key_; }

  const std::optional<std::string>& Value() const { return value_; }
  void Value(std::optional<std::string> value) { value_ = std::move(value); }
  const LocStringAttributes& Attributes() const { return attributes_; }
  LocStringAttributes& Attributes() { return attributes_; }

  // The plural category of the count under the locale's rules, Singular without a count.
  void SetCountDecimal(const std::optional<sys::Decimal>& count);
  // As SetCountDecimal, the count converted to an exact decimal first.
  void SetCount(std::optional<double> count);

  // Sets the value to the word's variation that best fits the token's attributes; none for a plain
  // text or a missing string.
  void LookUpValue();
  bool IsSingular() const { return attributes_.Plural() == Plural::Singular; }
  const std::optional<std::string>& ToString() const { return value_; }

 private:
  // One of the two: the source of a looked-up word, the locale of a plain text.
  std::shared_ptr<const Source> source_;
  std::shared_ptr<const QLocalization::Locale> locale_;
  std::optional<std::string> bundle_;
  std::optional<std::string> key_;
  std::optional<std::string> value_;
  LocStringAttributes attributes_;
  // The looked-up word's stored string as found when the token was made, while the lookup's
  // generation is still `foundGeneration_`; null for a plain text or a missing string.
  const LocString* found_ = nullptr;
  std::uint64_t foundGeneration_ = 0;
};

}  // namespace Qalvi::Content::QLocalization
