#pragma once
// The linguistic attributes of a string, of a replacement slot or of a variation, packed in one 32-bit
// word as the string packages store it. A plain value: copying is cheap and nothing is shared.
//
// Matching (`Matches`) compares a requested word with a candidate's and accumulates a distance over the
// entries of a request: every fallback (a candidate that leaves a requested field unset, or takes a
// near form) adds 32 and sets the fallback's flag bit, so fewer fallbacks always win and equal counts
// are told apart by their kinds.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Sdk/Localization/Attributes/LocaleEnums.h"

namespace Qalvi::Content::QLocalization {

class LocStringAttributes {
 public:
  static constexpr std::int32_t genderShift = 0;
  static constexpr std::int32_t genderMask = 7;
  static constexpr std::int32_t articleShift = 3;
  static constexpr std::int32_t articleMask = 24;
  static constexpr std::int32_t caseShift = 5;
  static constexpr std::int32_t caseMask = 480;
  static constexpr std::int32_t pluralShift = 9;
  static constexpr std::int32_t pluralMask = 3584;
  static constexpr std::int32_t nameMask = 4096;
  static constexpr std::int32_t possessiveMask = 8192;
  static constexpr std::int32_t indexShift = 14;
  static constexpr std::int32_t indexMask = 4177920;
  static constexpr std::int32_t objectMask = 4194304;
  static constexpr std::int32_t silentMask = 8388608;

  // The encoded text form: four characters, gender and article in the first, case in the second, the
  // third ignored, plural in the fourth, each counted from '0'.
  static constexpr std::int32_t encodedArticleMask = 15;
  static constexpr std::int32_t encodedGenderMask = 240;
  static constexpr std::int32_t encodedGenderShift = 4;
  static constexpr std::int32_t encodedCharOffset = 48;

  // The flag bits a fallback adds to the distance, besides 32.
  static constexpr std::int32_t articleFallback = 1;
  static constexpr std::int32_t caseFallback = 2;
  static constexpr std::int32_t pluralFallback = 4;
  static constexpr std::int32_t genderFallback = 8;
  static constexpr std::int32_t indexFallback = 16;

  constexpr LocStringAttributes() = default;
  constexpr explicit LocStringAttributes(std::int32_t attributes) : attributes_(attributes) {}
  // The word of the four characters of `text` from `start`, counted in UTF-16 code units; 0 when there
  // is no text or it is shorter.
  LocStringAttributes(const std::optional<std::string>& text, std::size_t start);

  std::int32_t Value() const { return attributes_; }

  // None when the field's bits are 0; setting none clears them.
  // Getters and setters are used for every slot of every message: they stay inline.
  std::optional<QLocalization::Gender> Gender() const { return Member<QLocalization::Gender>(genderMask, genderShift); }
  void Gender(std::optional<QLocalization::Gender> value) { SetMember(genderMask, genderShift, value); }
  std::optional<QLocalization::Article> Article() const {
    return Member<QLocalization::Article>(articleMask, articleShift);
  }
  void Article(std::optional<QLocalization::Article> value) { SetMember(articleMask, articleShift, value); }
  std::optional<QLocalization::Case> Case() const { return Member<QLocalization::Case>(caseMask, caseShift); }
  void Case(std::optional<QLocalization::Case> value) { SetMember(caseMask, caseShift, value); }
  std::optional<QLocalization::Plural> Plural() const { return Member<QLocalization::Plural>(pluralMask, pluralShift); }
  void Plural(std::optional<QLocalization::Plural> value) { SetMember(pluralMask, pluralShift, value); }

  bool IsName() const { return (attributes_ & nameMask) != 0; }
  void IsName(bool value) { SetBit(nameMask, value); }
  bool IsPossessive() const { return (attributes_ & possessiveMask) != 0; }
  void IsPossessive(bool value) { SetBit(possessiveMask, value); }
  bool IsObject() const { return (attributes_ & objectMask) != 0; }
  void IsObject(bool value) { SetBit(objectMask, value); }
  bool IsSilent() const { return (attributes_ & silentMask) != 0; }
  void IsSilent(bool value) { SetBit(silentMask, value); }

  // The fields set in `other` replace these; its marks are added; the index stays.
  void Merge(const std::optional<LocStringAttributes>& other) {
    if (!other) return;
    for (const std::int32_t mask : {genderMask, articleMask, caseMask, pluralMask}) {
      if ((other->attributes_ & mask) != 0) attributes_ = (attributes_ & ~mask) | (other->attributes_ & mask);
    }
    attributes_ |= other->attributes_ & (possessiveMask | nameMask | objectMask | silentMask);
  }

  // Whether the candidate word `other` can answer this request; adds the fallbacks' cost to `distance`.
  // With `ignoreCase` the case takes no part.
  bool Matches(const LocStringAttributes& other, bool ignoreCase, std::int32_t& distance) const;
  // One field under `mask`: equal matches, unset in `other` is a fallback flagged `attributeMask`, any
  // other value rejects.
  bool CheckDistance(const LocStringAttributes& other, std::int32_t mask, std::int32_t attributeMask,
                     std::int32_t& distance) const;
  // As CheckDistance; a Nominative candidate also answers a request without case, as a fallback.
  bool CheckDistanceCase(const LocStringAttributes& other, std::int32_t mask, std::int32_t attributeMask,
                         std::int32_t& distance) const;
  // As CheckDistance; a Plural candidate also answers Two and Few, as a fallback.
  bool CheckDistancePlurality(const LocStringAttributes& other, std::int32_t mask, std::int32_t attributeMask,
                              std::int32_t& distance) const;

  // Three characters: gender and article, case, plural, each counted from '0'.
  std::string ToString() const;
  // The member names of article, case, plural and gender, each followed by a space, unset ones left out.
  std::string ToStringVerbose() const;

  std::size_t GetHashCode() const { return static_cast<std::size_t>(static_cast<std::uint32_t>(attributes_)); }
  friend bool operator==(const LocStringAttributes&, const LocStringAttributes&) = default;

 private:
  std::int32_t Field(std::int32_t mask, std::int32_t shift) const { return (attributes_ & mask) >> shift; }
  template <class E>
  std::optional<E> Member(std::int32_t mask, std::int32_t shift) const {
    const std::int32_t field = Field(mask, shift);
    return field == 0 ? std::nullopt : std::optional<E>(static_cast<E>(field));
  }
  template <class E>
  void SetMember(std::int32_t mask, std::int32_t shift, std::optional<E> value) {
    SetField(mask, shift, value ? static_cast<std::int32_t>(*value) : 0);
  }
  // A value wider than its field is cut to it rather than spilling into the next field.
  void SetField(std::int32_t mask, std::int32_t shift, std::int32_t value) {
    attributes_ = (attributes_ & ~mask) | ((value << shift) & mask);
  }
  void SetBit(std::int32_t mask, bool value) { attributes_ = value ? attributes_ | mask : attributes_ & ~mask; }

  std::int32_t attributes_ = 0;
};

}  // namespace Qalvi::Content::QLocalization

template <>
struct std::hash<Qalvi::Content::QLocalization::LocStringAttributes> {
  std::size_t operator()(const Qalvi::Content::QLocalization::LocStringAttributes& value) const {
    return value.GetHashCode();
  }
};
