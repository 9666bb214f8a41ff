// Placeholder filling and truncation of FastLocalizer: the text rules, apart from the lookups.

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>

#include "Base/Utf16.h"
#include "Sdk/Core/QLogger/Log.h"
#include "Sdk/Localization/Localizer/FastLocalizer.h"
#include "Sdk/Localization/Lookup/StringVariations.h"
#include "Sdk/Localization/Package/InPlaceSequenceMembers.h"

namespace Qalvi::Content::QLocalization {

namespace {

using FastLocalizerLog = Core::QLogger::Log<FastLocalizer>;

constexpr char16_t kSpace = u' ';
constexpr std::uint32_t kFilledSlotsOnStack = 4;

// A slot's text, viewed where it lives (a token's value, a text replacement) or kept in its `made`
// string, made only for the slots that need one.
struct SlotText {
  std::optional<std::string_view> text;
  std::optional<std::string> made;
};

// Languages written without spaces between words cut at any space; the others at their own word break.
constexpr std::array<std::string_view, 4> _whitespaceTruncateLocales = {"th_TH", "th", "ar_EG", "ar"};
constexpr std::u16string_view kZeroWidthSpace = u"\u200B";
constexpr std::array<std::pair<std::string_view, std::u16string_view>, 5> _wordBreakCharMap = {{
    {"th", kZeroWidthSpace},
    {"zh", kZeroWidthSpace},
    {"th_TH", kZeroWidthSpace},
    {"zh_TW", kZeroWidthSpace},
    {"zh_CN", kZeroWidthSpace},
}};

std::u16string_view WordBreakOf(std::string_view localeCode) {
  for (const auto& [code, wordBreak] : _wordBreakCharMap) {
    if (code == localeCode) return wordBreak;
  }
  return u" ";
}

// Whether the text counts at least two UTF-16 units; an ASCII start tells without decoding.
bool HasTwoUnits(std::string_view text) {
  if (text.size() < 2) return false;
  return static_cast<unsigned char>(text[0]) < 0x80 || sys::Utf16Length(text) >= 2;
}

// ASCII other than the Turkic dotted i takes the same capital in every culture, of the same size.
bool HasCapitalOfEveryCulture(char head) { return static_cast<unsigned char>(head) < 0x80 && head != 'i'; }
char AsciiCapital(char head) { return head >= 'a' && head <= 'z' ? static_cast<char>(head - 'a' + 'A') : head; }

// Appends the text with its first character in the culture's upper case.
void AppendCapitalised(std::string& out, std::string_view text, const Core::Util::CultureInfo& culture) {
  const char head = text[0];
  if (HasCapitalOfEveryCulture(head)) {
    out.append(text);
    out[out.size() - text.size()] = AsciiCapital(head);
    return;
  }
  const std::size_t first = sys::DecodeUtf8At(text, 0).byteCount;
  out += culture.ToUpper(text.substr(0, first));
  out.append(text.substr(first));
}

// Joins the word before the placeholder at the end of `out` with `replacement`, contracting them
// where the language does.
std::string Contract(std::string& out, std::optional<std::string_view> replacement, const Locale& locale) {
  const std::size_t lastSpace = out.rfind(' ');
  std::size_t start = lastSpace == std::string::npos ? 0 : lastSpace + 1;
  std::string antecedent = out.substr(start);
  const bool useSpace = antecedent.empty();
  if (useSpace) {
    const std::size_t spaceBefore = lastSpace == 0 ? std::string::npos : out.rfind(' ', lastSpace - 1);
    start = spaceBefore == std::string::npos ? 0 : spaceBefore + 1;
    antecedent = out.substr(start, lastSpace - start);
  }
  out.resize(start);
  return locale.Conjugator()(antecedent, replacement, useSpace);
}

// The fill for contractions and capitals the culture decides, piece after piece, as either may
// change what is already written. Out of line: the common fill, written at its final size, stays
// short.
[[gnu::noinline]] void AppendFilled(std::string& out, const MessageLayout& layout, std::span<const SlotText> slots,
                                    std::size_t length, bool capitalises, const Locale& locale) {
  out.reserve(length);
  const MessageLayout::Piece& first = layout.Pieces().front();
  for (const MessageLayout::Piece& piece : layout.Pieces()) {
    out.append(piece.literal);
    if (!piece.isPlaceholder) continue;
    if (piece.slot < 0 || static_cast<std::size_t>(piece.slot) >= slots.size()) {
      out.append("{").append(piece.unpadded).append("}");
      continue;
    }
    std::optional<std::string_view> text = slots[static_cast<std::size_t>(piece.slot)].text;
    // The slot's text goes into the result as it stands unless a contraction joins it with the word
    // before.
    std::string contracted;
    if (locale.Conjugator() && !out.empty()) {
      contracted = Contract(out, text, locale);
      text = contracted;
    }
    if (&piece == &first && capitalises) {
      AppendCapitalised(out, *text, locale.Culture());
    } else if (text) {
      out += *text;
    }
  }
}

}  // namespace

std::string FastLocalizer::Substitute(std::string_view input, const Replacements* replacements,
                                      const std::string& messageKey, const std::string& messageBundleName) const {
  if (!replacements || replacements->empty()) return std::string(input);
  std::optional<std::string> out;
  Fill(out, input, MessageLayout(input), *replacements, stringLookup_->FindString(messageBundleName, messageKey),
       messageKey, messageBundleName);
  return std::move(*out);
}

const FastLocalizer::KeptLayout* FastLocalizer::StoredLayoutOf(std::int32_t offset) const {
  const std::uint64_t generation = stringLookup_->Generation();
  for (const KeptLayout& kept : keptLayouts_) {
    if (kept.layout && kept.offset == offset && kept.generation == generation) return &kept;
  }
  const std::string_view stored = stringLookup_->StoredText(offset);
  if (!sys::IsValidUtf8(stored)) return nullptr;
  KeptLayout& kept = keptLayouts_[nextKeptLayout_];
  nextKeptLayout_ = (nextKeptLayout_ + 1) % keptLayouts_.size();
  kept = {offset, generation, stored, MessageLayout(stored)};
  return &kept;
}

inline void FastLocalizer::GetString(LocalizerToken& token, const std::optional<LocStringAttributes>& slot,
                                     std::optional<std::string_view>& text,
                                     std::optional<std::string>& possessive) const {
  token.Attributes().Merge(slot);
  if (!token.Value()) {
    if (!token.Attributes().Plural()) token.Attributes().Plural(Plural::Singular);
    token.LookUpValue();
  }
  if (!token.Value()) {
    text.reset();
  } else if (token.Attributes().IsPossessive() && token.Locale().Substituter()) {
    // The token keeps its own value: each insertion forms the possessive from it afresh.
    text = possessive.emplace(token.Locale().Substituter()(*token.Value()));
  } else {
    text = *token.Value();
  }
}

void FastLocalizer::Fill(std::optional<std::string>& result, std::string_view input, const MessageLayout& layout,
                         const Replacements& replacements, const LocString* message, const std::string& messageKey,
                         const std::string& messageBundleName) const {
  // A message has few slots: they stay on the stack unless there are more, and only those the
  // message has are made (zeroing room for all of them costs more than the filling).
  InPlaceSequence<SlotText, kFilledSlotsOnStack, kTooManyReplacements> slots;
  slots.reserve(replacements.size());
  for (std::size_t i = 0; i < replacements.size(); ++i) {
    const sys::Object& value = replacements[i];
    SlotText& slot = slots.emplace_back();
    const auto* token = value.As<std::shared_ptr<LocalizerToken>>();
    if (!token || !*token) {
      slot.text = TextOf(value, slot.made);
    } else {
      const auto index = static_cast<std::int32_t>(i);
      GetString(**token, message ? ReplacementAttributesOf(*message, index) : std::nullopt, slot.text, slot.made);
      if (!slot.text) {
        std::array<sys::Object, 4> args = {index, input, messageKey, messageBundleName};
        FastLocalizerLog::WarnParams("Replacement string is null for replacement i = {0}; input = '{1}'; messageKey = '{2}'; "
                        "messageBundleName = '{3}'.",
                        args);
      }
    }
  }
  // The slot filling a placeholder, null for none.
  const auto slotOf = [&](const MessageLayout::Piece& piece) -> const SlotText* {
    return piece.slot >= 0 && static_cast<std::size_t>(piece.slot) < slots.size()
               ? &slots[static_cast<std::size_t>(piece.slot)]
               : nullptr;
  };
  std::size_t length = layout.LiteralLength();
  for (const MessageLayout::Piece& piece : layout.Pieces()) {
    if (!piece.isPlaceholder) continue;
    const SlotText* slot = slotOf(piece);
    length += slot ? (slot->text ? slot->text->size() : 0) : piece.unpadded.size() + 2;
  }
  // Only a placeholder that starts the text has nothing before it; its text starts with a capital.
  const MessageLayout::Piece& first = layout.Pieces().front();
  const SlotText* const opening = first.isPlaceholder && first.literal.empty() ? slotOf(first) : nullptr;
  const bool capitalises = opening && opening->text && HasTwoUnits(*opening->text);
  // Without contractions every piece goes in as it stands, so the result is written at its final size
  // at once; only a capital that the culture decides may change the size, and takes the appends below.
  if (!locale_->Conjugator() && (!capitalises || HasCapitalOfEveryCulture(opening->text->front()))) {
    std::string& out = result.emplace(length, '\0');
    char* at = out.data();
    const auto put = [&at](std::string_view part) {
      if (part.empty()) return;
      std::memcpy(at, part.data(), part.size());
      at += part.size();
    };
    for (const MessageLayout::Piece& piece : layout.Pieces()) {
      put(piece.literal);
      if (!piece.isPlaceholder) continue;
      if (const SlotText* slot = slotOf(piece)) {
        if (slot->text) put(*slot->text);
      } else {
        *at++ = '{';
        put(piece.unpadded);
        *at++ = '}';
      }
    }
    if (capitalises) out.front() = AsciiCapital(out.front());
    return;
  }
  AppendFilled(result.emplace(), layout, std::span<const SlotText>(slots.data(), slots.size()), length, capitalises,
               *locale_);
}

std::string FastLocalizer::Truncate(std::string_view str, std::int32_t limit, std::int32_t modRange) const {
  const std::u16string text = sys::ToUtf16(str);
  const auto length = static_cast<std::int64_t>(text.size());
  const std::int64_t end = std::int64_t{limit} + modRange;
  if (length <= end || text.empty()) return std::string(str);
  const std::int64_t start = std::max<std::int64_t>(0, std::int64_t{limit} - modRange);
  const std::u16string_view window =
      start < end ? std::u16string_view(text).substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start))
                  : std::u16string_view();
  const std::string& code = locale_->Code();
  std::int64_t cut;
  if (std::find(_whitespaceTruncateLocales.begin(), _whitespaceTruncateLocales.end(), code) !=
      _whitespaceTruncateLocales.end()) {
    const std::size_t space = window.find(kSpace);
    cut = space == std::u16string_view::npos ? start : start + static_cast<std::int64_t>(space);
  } else {
    const std::size_t wordBreak = window.find(WordBreakOf(code));
    cut = wordBreak == std::u16string_view::npos ? limit : start + static_cast<std::int64_t>(wordBreak);
  }
  // A negative limit cuts nothing off the front; the text is longer than any cut here.
  cut = std::clamp<std::int64_t>(cut, 0, length - 1);
  auto at = static_cast<std::size_t>(cut);
  // Limits count UTF-16 units, but a character split in two would show as a replacement mark.
  if (at > 0 && (text[at] & 0xFC00) == 0xDC00 && (text[at - 1] & 0xFC00) == 0xD800) --at;
  return sys::ToUtf8(std::u16string_view(text).substr(0, at)) + (text[at] == kSpace ? " ..." : "...");
}

}  // namespace Qalvi::Content::QLocalization
