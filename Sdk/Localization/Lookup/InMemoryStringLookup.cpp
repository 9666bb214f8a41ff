#include "Sdk/Localization/Lookup/InMemoryStringLookup.h"

#include <limits>

namespace Qalvi::Content::QLocalization {

namespace {

// How an object string's base text reads when it is looked up as a single word.
LocStringAttributes IndefiniteSingular() {
  LocStringAttributes word;
  word.Article(Article::Indefinite);
  word.Plural(Plural::Singular);
  return word;
}

}  // namespace

InMemoryStringLookup::InMemoryStringLookup(std::shared_ptr<IStringPackageSerializer> serializer)
    : serializer_(std::move(serializer)) {}

const LocString* InMemoryStringLookup::Find(const std::string& bundleName, const std::string& key) const {
  if (!locPackage_) return nullptr;
  for (const Found& found : recent_) {
    if (found.string && found.key == key && found.bundleName == bundleName) return found.string;
  }
  const LocBundle* bundle = locPackage_->Bundles.Find(bundleName);
  const LocString* string = bundle ? bundle->Strings.Find(key) : nullptr;
  if (string) {
    Found& slot = recent_[nextRecent_];
    slot = {bundleName, key, string};
    nextRecent_ = (nextRecent_ + 1) % recent_.size();
  }
  return string;
}

LocStringAttributes InMemoryStringLookup::GetStringAttributes(const std::string& bundleName,
                                                              const std::string& key) const {
  const LocString* string = Find(bundleName, key);
  return LocStringAttributes(string ? string->Attributes : 0);
}

std::optional<LocStringAttributes> InMemoryStringLookup::GetReplacementAttributes(const std::string& bundleName,
                                                                                  const std::string& key,
                                                                                  std::int32_t replacementIndex) const {
  const LocString* string = Find(bundleName, key);
  if (!string || !string->ReplacementAttributes || replacementIndex < 0 ||
      static_cast<std::size_t>(replacementIndex) >= string->ReplacementAttributes->size()) {
    return std::nullopt;
  }
  return LocStringAttributes((*string->ReplacementAttributes)[static_cast<std::size_t>(replacementIndex)]);
}

bool InMemoryStringLookup::Exists(const std::string& bundleName, const std::string& key) const {
  return Find(bundleName, key) != nullptr;
}

std::optional<std::string> InMemoryStringLookup::GetString(const std::string& bundleName, const std::string& key) const {
  const LocString* string = Find(bundleName, key);
  if (!string) return std::nullopt;
  return locPackage_->GetString(string->Value);
}

std::optional<sys::OrderedMap<std::string, std::int32_t>> InMemoryStringLookup::GetNamedReplacements(
    const std::string& bundleName, const std::string& key) const {
  const LocString* string = Find(bundleName, key);
  if (!string) return std::nullopt;
  return string->NamedParameters;
}

std::optional<std::string> InMemoryStringLookup::GetBestVariation(const std::string& bundleName,
                                                                  const std::string& key, bool ignoreCase,
                                                                  std::optional<std::span<LocStringAttributes>> attributes) const {
  const LocString* string = Find(bundleName, key);
  if (!string) return std::nullopt;
  std::int32_t result = string->Value;
  if (attributes && string->Variations) {
    const std::span<LocStringAttributes> request = *attributes;
    std::int32_t best = std::numeric_limits<std::int32_t>::max();
    if (LocStringAttributes(string->Attributes).IsObject() && request.size() == 1) {
      std::int32_t distance = 0;
      if (request[0].Matches(IndefiniteSingular(), ignoreCase, distance)) {
        best = distance;
        if (ignoreCase) request[0].Case(std::nullopt);
      }
    }
    for (const LocVariationEntry& variation : *string->Variations) {
      static const LocWords kNoEntries{};
      const LocWords& offered = variation.Attributes ? *variation.Attributes : kNoEntries;
      if (offered.size() != request.size()) continue;
      std::int32_t distance = 0;
      bool matches = true;
      for (std::size_t j = 0; j < request.size() && matches; ++j) {
        matches = request[j].Matches(LocStringAttributes(offered[j]), ignoreCase, distance);
      }
      if (!matches || distance >= best) continue;
      result = variation.StringValue;
      best = distance;
      if (ignoreCase) {
        for (std::size_t j = 0; j < request.size(); ++j) request[j].Case(LocStringAttributes(offered[j]).Case());
      }
    }
  }
  return locPackage_->GetString(result);
}

Core::Util::Result<Core::Util::DeserializationError> InMemoryStringLookup::Merge(std::istream* stream) {
  using LoadResult = Core::Util::Result<Core::Util::DeserializationError>;
  // The strings found lately may move as the package grows.
  for (Found& found : recent_) found.string = nullptr;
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
