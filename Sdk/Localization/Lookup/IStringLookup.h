#pragma once
// Texts and attributes of a locale's strings by bundle and key, and the variation of a string that
// best answers a request of attributes. A missing bundle or key finds nothing; no lookup raises.

#include <cstdint>
#include <istream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Base/OrderedMap.h"
#include "Sdk/Core/Results/CoreErrors.h"
#include "Sdk/Core/Results/Result.h"
#include "Sdk/Localization/Attributes/LocStringAttributes.h"
#include "Sdk/Localization/Lookup/StringVariations.h"
#include "Sdk/Localization/Package/LocString.h"

namespace Qalvi::Content::QLocalization {

class IStringLookup {
 public:
  virtual ~IStringLookup() = default;

  // The string's own word; 0 when missing.
  virtual LocStringAttributes GetStringAttributes(const std::string& bundleName, const std::string& key) const = 0;
  virtual std::optional<LocStringAttributes> GetReplacementAttributes(const std::string& bundleName,
                                                                      const std::string& key,
                                                                      std::int32_t replacementIndex) const = 0;
  virtual bool Exists(const std::string& bundleName, const std::string& key) const = 0;
  // The base text.
  virtual std::optional<std::string> GetString(const std::string& bundleName, const std::string& key) const = 0;
  // The slot of each parameter name.
  virtual std::optional<sys::OrderedMap<std::string, std::int32_t>> GetNamedReplacements(
      const std::string& bundleName, const std::string& key) const = 0;
  // The text that best answers `attributes`: one entry for a single word, one per replacement slot of
  // a message; none asks for the base text. With `ignoreCase` the cases take no part in matching, and
  // each entry of `attributes` receives the case of the chosen variation's entry (none for the base
  // text), slot by slot. None when the string is missing. The entries are lent, so that a caller can
  // keep a request of a few words on its stack.
  virtual std::optional<std::string> GetBestVariation(const std::string& bundleName, const std::string& key,
                                                      bool ignoreCase,
                                                      std::optional<std::span<LocStringAttributes>> attributes) const = 0;
  // The stored string, for a caller that reads several of its parts in one call (StringVariations.h
  // reads them): valid until the next Merge; null when missing.
  virtual const LocString* FindString(const std::string& bundleName, const std::string& key) const = 0;
  // A text the stored strings refer to by offset, as its bytes are stored (not yet checked for
  // well-formed UTF-8); valid until the next Merge.
  virtual std::string_view StoredText(std::int32_t offset) const = 0;
  // The stored text of the variation of `string`, found here since the last Merge, that best answers
  // the single word `word`, case included. A lookup may remember the words it chose lately: a label
  // asks for the same word frame after frame.
  virtual std::string_view BestWordText(const LocString& string, LocStringAttributes word) const {
    return StoredText(BestVariationOf(string, false, std::span(&word, 1)));
  }
  // Reads a package from the stream into the strings held; a failure keeps them as they were.
  virtual Core::Util::Result<Core::Util::DeserializationError> Merge(std::istream* stream) = 0;
  // Changes with every Merge: a stored string found under one generation stays valid while it lasts.
  virtual std::uint64_t Generation() const = 0;
  // In load order.
  virtual std::vector<std::string> GetBundles() const = 0;
};

}  // namespace Qalvi::Content::QLocalization
