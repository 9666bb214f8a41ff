#pragma once
// The strings of one locale, served from one string lookup: messages with their placeholders filled,
// tokens for words to insert, and package loading. The translator makes one localizer per package
// file and locale and keeps it while the locale's strings stay loaded. Belongs to one thread.

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Decimal.h"
#include "Base/Object.h"
#include "Base/OrderedMap.h"
#include "Sdk/Core/Results/CoreErrors.h"
#include "Sdk/Core/Results/Result.h"
#include "Sdk/Localization/Localizer/LocalizerToken.h"
#include "Sdk/Localization/Localizer/Replacements.h"

namespace Qalvi::Content::QLocalization {

class ILocalizer {
 public:
  virtual ~ILocalizer() = default;

  virtual const std::shared_ptr<const QLocalization::Locale>& Locale() const = 0;
  // The final text of a message, its placeholders "{0}", "{1}" … filled from `replacements` (null or
  // empty: the base text as stored). A slot the chosen variation silences is set to none in the
  // caller's array. None for a missing message unless missing strings return their key.
  virtual std::optional<std::string> Translate(const std::string& bundleName, const std::string& key,
                                               Replacements* replacements) = 0;
  // The message's parameter names and their slots.
  virtual std::optional<sys::OrderedMap<std::string, std::int32_t>> GetNamedReplacements(
      const std::string& bundleName, const std::string& key) const = 0;
  virtual std::shared_ptr<LocalizerToken> CreateTokenDecimal(const std::string& bundleName, const std::string& key,
                                                             const std::optional<sys::Decimal>& count) = 0;
  virtual std::shared_ptr<LocalizerToken> CreateToken(const std::string& bundleName, const std::string& key,
                                                      std::optional<double> count) = 0;
  virtual bool Exists(const std::string& bundleName, const std::string& key) const = 0;
  // The base text with its numbered placeholders turned back into the parameter names.
  virtual std::optional<std::string> GetOriginalString(const std::string& bundleName,
                                                       const std::string& lookupKey) const = 0;
  // The text cut at a word break near `limit` (within `modRange`), with an ellipsis.
  virtual std::string Truncate(std::string_view str, std::int32_t limit, std::int32_t modRange) const = 0;
  // Adds one package; a failure (InvalidFormat for a damaged package, Unknown otherwise) leaves the
  // strings as they were. A stream cut inside a record raises.
  virtual Core::Util::Result<Core::Util::LoadError> LoadStringData(std::istream* stream) = 0;
  // In load order.
  virtual std::vector<std::string> GetBundles() const = 0;
};

}  // namespace Qalvi::Content::QLocalization
