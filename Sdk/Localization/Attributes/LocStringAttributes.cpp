/*
 * Reads attribute words from their encoded text, scores candidates against a request and writes
 * words back as text. Matching goes field by field: equal bits cost nothing, an accepted fallback
 * raises the distance through one shared helper, and anything else rejects the candidate. The
 * distance is added to, never reset, so the caller chooses its starting value and can sum over
 * several entries.
 */
#include "Sdk/Localization/Attributes/LocStringAttributes.h"

#include "Base/Utf16.h"

namespace Qalvi::Content::QLocalization {

namespace {

// The flags lie below 32, so adding 32 leaves them intact and distance / 32 counts the fallbacks.
// From 0, an article fallback gives 32 | 1 = 33, and a plural one after it gives 65 | 4 = 69.
// Returning true lets callers end an && chain with it.
bool Fallback(std::int32_t attributeMask, std::int32_t& distance) {
  distance = (distance + 32) | attributeMask;
  return true;
}

}  // namespace

LocStringAttributes::LocStringAttributes(const std::optional<std::string>& text, std::size_t start) {
  if (!text) return;
  const std::u16string units = sys::ToUtf16(*text);
  if (units.size() < start + 4) return;
  // 'Q' is 81, so first is 33: gender 33 >> 4 = 2 and article 33 & 15 = 1, which makes the word 2
  // | 1 << 3 = 10.
  const std::int32_t first = static_cast<std::int32_t>(units[start]) - encodedCharOffset;
  SetField(genderMask, genderShift, first >> encodedGenderShift);
  SetField(articleMask, articleShift, first & encodedArticleMask);
  SetField(caseMask, caseShift, static_cast<std::int32_t>(units[start + 1]) - encodedCharOffset);
  SetField(pluralMask, pluralShift, static_cast<std::int32_t>(units[start + 3]) - encodedCharOffset);
}

bool LocStringAttributes::Matches(const LocStringAttributes& other, bool ignoreCase, std::int32_t& distance) const {
  // The chain stops at the first rejection, with earlier fallbacks already added, so the distance
  // means something only when the result is true. The name, possessive, object and silent marks
  // are not compared.
  return CheckDistance(other, articleMask, articleFallback, distance) &&
         (ignoreCase || CheckDistanceCase(other, caseMask, caseFallback, distance)) &&
         CheckDistancePlurality(other, pluralMask, pluralFallback, distance) &&
         CheckDistance(other, genderMask, genderFallback, distance) &&
         CheckDistance(other, indexMask, indexFallback, distance);
}

bool LocStringAttributes::CheckDistance(const LocStringAttributes& other, std::int32_t mask,
                                        std::int32_t attributeMask, std::int32_t& distance) const {
  const std::int32_t requested = attributes_ & mask;
  const std::int32_t offered = other.attributes_ & mask;
  if (requested == offered) return true;
  // The rule is one-sided: a request may go unanswered by an unset candidate, but a candidate with
  // a set field is rejected when the request leaves that field unset.
  return offered == 0 && Fallback(attributeMask, distance);
}

bool LocStringAttributes::CheckDistanceCase(const LocStringAttributes& other, std::int32_t mask,
                                            std::int32_t attributeMask, std::int32_t& distance) const {
  const std::int32_t requested = attributes_ & mask;
  const std::int32_t offered = other.attributes_ & mask;
  if (requested == offered) return true;
  // The comparison value is shifted by caseShift, so `mask` has to be caseMask.
  const bool nominativeForNone =
      requested == 0 && offered == (static_cast<std::int32_t>(QLocalization::Case::Nominative) << caseShift);
  return (offered == 0 || nominativeForNone) && Fallback(attributeMask, distance);
}

bool LocStringAttributes::CheckDistancePlurality(const LocStringAttributes& other, std::int32_t mask,
                                                 std::int32_t attributeMask, std::int32_t& distance) const {
  const std::int32_t requested = attributes_ & mask;
  const std::int32_t offered = other.attributes_ & mask;
  if (requested == offered) return true;
  const auto inField = [](QLocalization::Plural plural) { return static_cast<std::int32_t>(plural) << pluralShift; };
  // This does not work in reverse: a request for Plural rejects a Two or Few candidate. The cost
  // equals that of an unset plural.
  const bool pluralForTwoOrFew = offered == inField(QLocalization::Plural::Plural) &&
                                 (requested == inField(QLocalization::Plural::Two) ||
                                  requested == inField(QLocalization::Plural::Few));
  return (offered == 0 || pluralForTwoOrFew) && Fallback(attributeMask, distance);
}

std::string LocStringAttributes::ToString() const {
  std::string text;
  // Gender 2 with article 1 gives 48 + 32 + 1 = 81, 'Q'. With three characters in all, the result
  // is not the four-character form that the constructor reads.
  text += static_cast<char>(encodedCharOffset + Field(genderMask, genderShift) * 16 + Field(articleMask, articleShift));
  text += static_cast<char>(encodedCharOffset + Field(caseMask, caseShift));
  text += static_cast<char>(encodedCharOffset + Field(pluralMask, pluralShift));
  return text;
}

std::string LocStringAttributes::ToStringVerbose() const {
  std::string text;
  // The field's enum type selects the formatter, so one lambda serves all four; a non-empty result
  // ends in a space.
  const auto append = [&text](const auto& value) {
    if (value) text.append(sys::TextForm<std::decay_t<decltype(*value)>>::Format(*value, {})).append(" ");
  };
  append(Article());
  append(Case());
  append(Plural());
  append(Gender());
  return text;
}

}  // namespace Qalvi::Content::QLocalization
