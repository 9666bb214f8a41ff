#pragma once
// The translator callers and the formatter hold: ITranslator with the attribute form of TK, the
// empty agreement token TS, truncation and the stored text of a message. It implements only the
// count-less TK forms.

#include "Sdk/Localization/Translation/ITranslator.h"

namespace Qalvi::Content::QLocalization {

class TranslatorBase : public ITranslator {
 public:
  // The token of the current locale with `attribute`'s parts applied: gender, article, plural and case
  // names set that field, "possessive", "object", "silent" and "name" add that mark; parts are split
  // at "," as they are, and unknown ones ignored.
  virtual TokenHandle TK(const std::string& bundleName, const std::string& key, const std::string& attribute,
                         std::optional<sys::Decimal> count) = 0;
  TokenHandle TK(const std::string& bundleName, const std::string& key, std::optional<sys::Decimal> count) override = 0;
  TokenHandle TK(const std::string& bundleName, const std::string& key) override { return TK(bundleName, key, std::nullopt); }
  TokenHandle TK(LocaleHandle locale, const std::string& bundleName, const std::string& key,
                 std::optional<sys::Decimal> count) override = 0;
  TokenHandle TK(LocaleHandle locale, const std::string& bundleName, const std::string& key) override {
    return TK(std::move(locale), bundleName, key, std::nullopt);
  }
  // A token that carries a gender for agreement and prints empty.
  virtual TokenHandle TS(std::optional<Gender> gender) = 0;
  virtual std::string Truncate(const std::string& str, std::int32_t limit, std::int32_t modRange) = 0;
  // The stored text with parameter names in its placeholders; the key when there is none.
  virtual std::string GetOriginalString(const std::string& bundleName, const std::string& key) = 0;
};

}  // namespace Qalvi::Content::QLocalization
