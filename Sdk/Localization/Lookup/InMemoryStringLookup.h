#pragma once
// The string lookup over one package held in memory, which grows with every successful load: a later
// load's strings replace equal keys of the same bundle. There is no unload; the owner drops the lookup
// instead. Not thread-safe: the owning localizer loads and reads on one thread (a lookup also
// remembers the strings it found last and the words it chose).

#include <array>
#include <memory>
#include <string>

#include "Base/ShortText.h"
#include "Sdk/Localization/Lookup/IStringLookup.h"
#include "Sdk/Localization/Package/LocPackage.h"
#include "Sdk/Localization/Serialization/IStringPackageSerializer.h"

namespace Qalvi::Content::QLocalization {

class InMemoryStringLookup final : public IStringLookup {
 public:
  explicit InMemoryStringLookup(std::shared_ptr<IStringPackageSerializer> serializer);

  LocStringAttributes GetStringAttributes(const std::string& bundleName, const std::string& key) const override;
  std::optional<LocStringAttributes> GetReplacementAttributes(const std::string& bundleName, const std::string& key,
                                                              std::int32_t replacementIndex) const override;
  bool Exists(const std::string& bundleName, const std::string& key) const override;
  std::optional<std::string> GetString(const std::string& bundleName, const std::string& key) const override;
  std::optional<sys::OrderedMap<std::string, std::int32_t>> GetNamedReplacements(
      const std::string& bundleName, const std::string& key) const override;
  std::optional<std::string> GetBestVariation(const std::string& bundleName, const std::string& key, bool ignoreCase,
                                              std::optional<std::span<LocStringAttributes>> attributes) const override;
  const LocString* FindString(const std::string& bundleName, const std::string& key) const override;
  std::string_view StoredText(std::int32_t offset) const override;
  std::string_view BestWordText(const LocString& string, LocStringAttributes word) const override;
  Core::Util::Result<Core::Util::DeserializationError> Merge(std::istream* stream) override;
  std::uint64_t Generation() const override { return generation_; }
  std::vector<std::string> GetBundles() const override;

 private:
  // A string found lately, valid until the next load. A message is looked up several times in a row
  // (its existence, each slot's demands, its variation), and so is a word (its attributes, its text).
  struct Found {
    std::string bundleName;
    std::string key;
    // The names' ShortText words, when they are short, by which they are told apart.
    sys::ShortTextWords bundleWords;
    sys::ShortTextWords keyWords;
    const LocString* string = nullptr;
  };
  // A word's text chosen lately, valid until the next load.
  struct ChosenWord {
    const LocString* string = nullptr;
    LocStringAttributes word;
    std::string_view text;
  };

  // FindString past the strings found lately, which it remembers. Out of line, so that finding a
  // recent string stays a short call.
  [[gnu::noinline]] const LocString* SearchString(const std::string& bundleName, const std::string& key) const;

  std::shared_ptr<IStringPackageSerializer> serializer_;
  std::shared_ptr<LocPackage> locPackage_;
  mutable std::array<Found, 2> recent_;
  mutable std::size_t nextRecent_ = 0;
  mutable std::array<ChosenWord, 2> chosenWords_;
  mutable std::size_t nextChosenWord_ = 0;
  std::uint64_t generation_ = 0;
};

}  // namespace Qalvi::Content::QLocalization
