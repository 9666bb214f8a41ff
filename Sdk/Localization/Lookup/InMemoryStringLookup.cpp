/*
 * Answers string queries from one package through FindString, which tries the two strings found
 * last before searching the package by bundle and then key. The other queries read parts of the
 * string it returns, and BestWordText likewise keeps the last two words it chose. Both memories
 * hold pointers or views into the package, so Merge clears them before it reads more. Until a
 * first load succeeds there is no package, and queries by name find nothing.
 */
#include "Sdk/Localization/Lookup/InMemoryStringLookup.h"

#include "Base/ShortText.h"
#include "Sdk/Localization/Lookup/StringVariations.h"

namespace Qalvi::Content::QLocalization {

namespace {

// A short name's ShortText words; a longer one's are none, and its bytes tell it apart.
[[gnu::always_inline]] inline sys::ShortTextWords WordsOfName(std::string_view name) {
  // Empty words for a long name mean that two long names of equal length always agree here, which
  // sends SameName on to compare their bytes.
  return name.size() <= sys::kShortTextBytes ? sys::WordsOfShortText(name) : sys::ShortTextWords{};
}

// Equal sizes put both names on the same side of the short limit. Two short names are then settled
// by their words alone, while two long ones, whose words are all empty, still need the full
// comparison.
bool SameName(const std::string& name, const sys::ShortTextWords& words, const std::string& other,
              const sys::ShortTextWords& otherWords) {
  return name.size() == other.size() && ((words.first ^ otherWords.first) | (words.last ^ otherWords.last)) == 0 &&
         (name.size() <= sys::kShortTextBytes || name == other);
}

}  // namespace

InMemoryStringLookup::InMemoryStringLookup(std::shared_ptr<IStringPackageSerializer> serializer)
    : serializer_(std::move(serializer)) {}

// The result points into the package and holds only until the next Merge, so callers must not keep
// it longer without checking Generation.
const LocString* InMemoryStringLookup::FindString(const std::string& bundleName, const std::string& key) const {
  if (!locPackage_) return nullptr;
  // The names' words are taken once for all the strings found lately, which keep theirs.
  const sys::ShortTextWords bundleWords = WordsOfName(bundleName);
  const sys::ShortTextWords keyWords = WordsOfName(key);
  for (const Found& found : recent_) {
    // The pointer is tested first because an unused or cleared slot may still carry names that
    // would match. The key goes before the bundle, since strings asked for in a row often share
    // their bundle.
    if (found.string && SameName(found.key, found.keyWords, key, keyWords) &&
        SameName(found.bundleName, found.bundleWords, bundleName, bundleWords)) {
      return found.string;
    }
  }
  return SearchString(bundleName, key);
}

// Needs a loaded package, which FindString has checked. Only a hit is remembered, so a missing key
// is searched for again each time and never pushes out a useful slot.
const LocString* InMemoryStringLookup::SearchString(const std::string& bundleName, const std::string& key) const {
  const LocBundle* bundle = locPackage_->Bundles.Find(bundleName);
  const LocString* string = bundle ? bundle->Strings.Find(key) : nullptr;
  if (string) {
    Found& slot = recent_[nextRecent_];
    slot = {bundleName, key, WordsOfName(bundleName), WordsOfName(key), string};
    // The slots are overwritten in turn, 0, 1, 0 and so on, so the older of the two finds is the
    // one replaced.
    nextRecent_ = (nextRecent_ + 1) % recent_.size();
  }
  return string;
}

LocStringAttributes InMemoryStringLookup::GetStringAttributes(const std::string& bundleName,
                                                              const std::string& key) const {
  const LocString* string = FindString(bundleName, key);
  return LocStringAttributes(string ? string->Attributes : 0);
}

// None covers both a missing string and a slot the string says nothing about; a caller that must
// tell them apart asks Exists.
std::optional<LocStringAttributes> InMemoryStringLookup::GetReplacementAttributes(const std::string& bundleName,
                                                                                  const std::string& key,
                                                                                  std::int32_t replacementIndex) const {
  const LocString* string = FindString(bundleName, key);
  return string ? ReplacementAttributesOf(*string, replacementIndex) : std::nullopt;
}

bool InMemoryStringLookup::Exists(const std::string& bundleName, const std::string& key) const {
  return FindString(bundleName, key) != nullptr;
}

std::optional<std::string> InMemoryStringLookup::GetString(const std::string& bundleName, const std::string& key) const {
  const LocString* string = FindString(bundleName, key);
  if (!string) return std::nullopt;
  // A found string implies a loaded package, so the pointer needs no test of its own here.
  return locPackage_->GetString(string->Value);
}

std::optional<sys::OrderedMap<std::string, std::int32_t>> InMemoryStringLookup::GetNamedReplacements(
    const std::string& bundleName, const std::string& key) const {
  const LocString* string = FindString(bundleName, key);
  if (!string) return std::nullopt;
  return string->NamedParameters;
}

std::optional<std::string> InMemoryStringLookup::GetBestVariation(const std::string& bundleName,
                                                                  const std::string& key, bool ignoreCase,
                                                                  std::optional<std::span<LocStringAttributes>> attributes) const {
  const LocString* string = FindString(bundleName, key);
  if (!string) return std::nullopt;
  // An empty span is still a request: it goes through the matching and can pick a variation
  // without attributes, whereas no span at all takes the base text directly.
  return locPackage_->GetString(attributes ? BestVariationOf(*string, ignoreCase, *attributes) : string->Value);
}

std::string_view InMemoryStringLookup::StoredText(std::int32_t offset) const {
  if (!locPackage_) return LocPackage().StoredText(offset);  // raises as an empty block does
  return locPackage_->StoredText(offset);
}

// Strings are told apart by address, so the argument must be the stored string itself, not a copy
// of it. The returned view lasts until the next Merge.
std::string_view InMemoryStringLookup::BestWordText(const LocString& string, LocStringAttributes word) const {
  for (const ChosenWord& chosen : chosenWords_) {
    if (chosen.string == &string && chosen.word == word) return chosen.text;
  }
  // The qualified name calls the base version directly; a plain call would come back to this
  // override without end. It works on its own copy of the word, so the one stored below is still
  // the word asked for.
  const std::string_view text = IStringLookup::BestWordText(string, word);
  chosenWords_[nextChosenWord_] = {&string, word, text};
  nextChosenWord_ = (nextChosenWord_ + 1) % chosenWords_.size();
  return text;
}

Core::Util::Result<Core::Util::DeserializationError> InMemoryStringLookup::Merge(std::istream* stream) {
  using LoadResult = Core::Util::Result<Core::Util::DeserializationError>;
  // The strings found lately may move as the package grows.
  for (Found& found : recent_) found.string = nullptr;
  // Clearing the pointer is enough to retire an entry: no string has a null address, so its old
  // text can no longer be returned.
  for (ChosenWord& chosen : chosenWords_) chosen.string = nullptr;
  // Counted before the outcome is known, so a failed load also ends the generation. Callers then
  // look their strings up again, even though the package pointer has not changed.
  ++generation_;
  DeserializeResult read = serializer_->Deserialize(stream, std::nullopt, locPackage_, ExportVariant::Basic);
  if (!read.IsSuccessful()) return LoadResult::Error(read.ErrorInfo());
  locPackage_ = read.SuccessValue();
  return LoadResult::Success();
}

std::vector<std::string> InMemoryStringLookup::GetBundles() const {
  std::vector<std::string> names;
  if (!locPackage_) return names;
  names.reserve(locPackage_->Bundles.Size());
  for (const auto& [name, bundle] : locPackage_->Bundles) names.push_back(name);
  return names;
}

}  // namespace Qalvi::Content::QLocalization
