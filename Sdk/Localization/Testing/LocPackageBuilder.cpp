/*
 * Collects string specs by bundle and key, then turns them into a package in two passes per
 * bundle: records without text offsets first, then the texts handed over by key. Building leaves
 * the collected specs untouched, so one builder can build or serialize repeatedly and take more
 * strings in between.
 */
#include "Sdk/Localization/Testing/LocPackageBuilder.h"

#include <sstream>

#include "Sdk/Localization/Serialization/StringBinarySerializer.h"

namespace Qalvi::Content::QLocalization::Testing {

namespace {

// An empty list gives an empty array, not an absent one, though the binary layout writes both as
// count 0.
std::optional<LocWords> WordsOf(const std::optional<std::vector<LocStringAttributes>>& attributes) {
  if (!attributes) return std::nullopt;
  LocWords words;
  for (const LocStringAttributes& attribute : *attributes) words.push_back(attribute.Value());
  return words;
}

}  // namespace

LocPackageBuilder& LocPackageBuilder::Add(const std::string& bundleName, const std::string& key, StringSpec string) {
  bundles_[bundleName].Set(key, std::move(string));
  return *this;
}

LocPackage LocPackageBuilder::Build() const {
  LocPackage package;
  for (const auto& [bundleName, specs] : bundles_) {
    LocBundle bundle;
    sys::OrderedMap<std::string, std::string> texts;
    sys::OrderedMap<std::string, std::vector<std::optional<std::string>>> variationTexts;
    for (const auto& [key, spec] : specs) {
      LocString string;
      string.Attributes = spec.attributes.Value();
      string.ReplacementAttributes = WordsOf(spec.replacementAttributes);
      string.NamedParameters = spec.namedParameters;
      if (spec.variations) {
        string.Variations.emplace();
        std::vector<std::optional<std::string>>& textsOfKey = variationTexts[key];
        for (const VariationSpec& variation : *spec.variations) {
          // Record and text are pushed in step, so index i means the same variation in both lists.
          // A variation without its own text still pushes its empty optional; skipping it would
          // shift the later ones.
          string.Variations->push_back({WordsOf(variation.attributes), 0});
          textsOfKey.push_back(variation.text);
        }
      }
      bundle.Strings.Set(key, std::move(string));
      texts.Set(key, spec.text);
    }
    package.Bundles.Set(bundleName, std::move(bundle));
    package.AddStringData(bundleName, texts, variationTexts);
  }
  return package;
}

std::string LocPackageBuilder::Serialize() const {
  std::ostringstream bytes;
  // The serializer ignores the locale and variant given here.
  StringBinarySerializer().Serialize(Build(), "en_US", bytes, ExportVariant::Basic);
  return bytes.str();
}

}  // namespace Qalvi::Content::QLocalization::Testing
