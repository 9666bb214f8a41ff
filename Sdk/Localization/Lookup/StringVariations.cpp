/*
 * Picks a string's text by measuring how far the base text and each variation lie from the request
 * and keeping the nearest match. When nothing matches, the base text is the answer.
 */
#include "Sdk/Localization/Lookup/StringVariations.h"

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

std::int32_t BestVariationOf(const LocString& string, bool ignoreCase, std::span<LocStringAttributes> request) {
  std::int32_t result = string.Value;
  if (!string.Variations) return result;
  // Starting at the largest value lets a variation replace a base text that did not itself match
  // the request.
  std::int32_t best = std::numeric_limits<std::int32_t>::max();
  if (LocStringAttributes(string.Attributes).IsObject() && request.size() == 1) {
    std::int32_t distance = 0;
    if (request[0].Matches(IndefiniteSingular(), ignoreCase, distance)) {
      best = distance;
      if (ignoreCase) request[0].Case(std::nullopt);
    }
  }
  for (const LocVariationEntry& variation : *string.Variations) {
    // A variation without attributes counts as zero words, so only an empty request can match it.
    static const LocWords kNoEntries{};
    const LocWords& offered = variation.Attributes ? *variation.Attributes : kNoEntries;
    if (offered.size() != request.size()) continue;
    std::int32_t distance = 0;
    bool matches = true;
    for (std::size_t j = 0; j < request.size() && matches; ++j) {
      matches = request[j].Matches(LocStringAttributes(offered[j]), ignoreCase, distance);
    }
    // Ties keep the earlier choice: with the base text at distance 2, a variation at 2 is passed
    // over and one at 1 wins.
    if (!matches || distance >= best) continue;
    result = variation.StringValue;
    best = distance;
    if (ignoreCase) {
      for (std::size_t j = 0; j < request.size(); ++j) request[j].Case(LocStringAttributes(offered[j]).Case());
    }
  }
  return result;
}

}  // namespace Qalvi::Content::QLocalization
