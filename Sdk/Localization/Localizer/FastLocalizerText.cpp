// Placeholder filling and truncation of FastLocalizer: the text rules, apart from the lookups.

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "Base/Utf16.h"
#include "Engine/Text/Regex.h"
#include "Sdk/Core/Conversion/StringUtil.h"
#include "Sdk/Core/QLogger/Log.h"
#include "Sdk/Localization/Localizer/FastLocalizer.h"
#include "Sdk/Localization/Lookup/StringVariations.h"

namespace Qalvi::Content::QLocalization {

namespace {

using FastLocalizerLog = Core::QLogger::Log<FastLocalizer>;

constexpr std::string_view kOpenBrace = "{";
constexpr std::string_view kCloseBrace = "}";
constexpr char16_t kSpace = u' ';
constexpr std::size_t kFilledSlotsOnStack = 4;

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

// The text between braces without the white space around it.
std::string Unpadded(std::string_view inner) {
  static const stavo::Regex whitespace("^\\s+|\\s+$");
  return whitespace.Replace(inner, "");
}

// The slot a placeholder names, -1 for none; `unpadded` then views the content without its padding,
// kept in `trimmed` when it had any. A plain slot number, the usual content, is read as it stands:
// digits alone, too few to overflow, parse to the same value in every culture.
std::int32_t SlotOf(std::string_view inner, std::string_view& unpadded, std::string& trimmed) {
  constexpr std::size_t kSafeDigits = 9;
  if (!inner.empty() && inner.size() <= kSafeDigits &&
      std::ranges::all_of(inner, [](char c) { return c >= '0' && c <= '9'; })) {
    unpadded = inner;
    std::int32_t slot = 0;
    for (const char c : inner) slot = slot * 10 + (c - '0');
    return slot;
  }
  trimmed = Unpadded(inner);
  unpadded = trimmed;
  return Core::Util::StringUtil::ParseInt(trimmed, -1);
}

std::u16string_view WordBreakOf(std::string_view localeCode) {
  for (const auto& [code, wordBreak] : _wordBreakCharMap) {
    if (code == localeCode) return wordBreak;
  }
  return u" ";
}

// Messages are short: a plain scan finds a brace sooner than a library search is set up.
std::size_t FindBrace(std::string_view text, std::string_view brace, std::size_t from) {
  for (std::size_t at = from; at < text.size(); ++at) {
    if (text[at] == brace[0]) return at;
  }
  return std::string_view::npos;
}

// Whether the text counts at least two UTF-16 units; an ASCII start tells without decoding.
bool HasTwoUnits(std::string_view text) {
  if (text.size() < 2) return false;
  return static_cast<unsigned char>(text[0]) < 0x80 || sys::Utf16Length(text) >= 2;
}

// Appends the text with its first character in the culture's upper case.
void AppendCapitalised(std::string& out, std::string_view text, const Core::Util::CultureInfo& culture) {
  const char head = text[0];
  // ASCII other than the Turkic dotted i takes the same capital in every culture.
  if (static_cast<unsigned char>(head) < 0x80 && head != 'i') {
    out += head >= 'a' && head <= 'z' ? static_cast<char>(head - 'a' + 'A') : head;
    out.append(text.substr(1));
    return;
  }
  const std::size_t first = sys::DecodeUtf8At(text, 0).byteCount;
  out += culture.ToUpper(text.substr(0, first));
  out.append(text.substr(first));
}

}  // namespace

std::string FastLocalizer::Contract(std::string& out, std::optional<std::string_view> replacement) const {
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
  return locale_->Conjugator()(antecedent, replacement, useSpace);
}

std::string FastLocalizer::Substitute(std::string_view input, const Replacements* replacements,
                                      const std::string& messageKey, const std::string& messageBundleName) const {
  if (!replacements || replacements->empty()) return std::string(input);
  return Fill(input, *replacements, stringLookup_->FindString(messageBundleName, messageKey), messageKey,
              messageBundleName);
}

std::string FastLocalizer::Fill(std::string_view input, const Replacements& replacements, const LocString* message,
                                const std::string& messageKey, const std::string& messageBundleName) const {
  // Each slot's text, viewed where it lives (a token's value, a text replacement) or kept in its
  // `made` string. A message has few slots: they stay on the stack unless there are more.
  struct SlotText {
    std::optional<std::string_view> text;
    std::string made;
  };
  std::array<SlotText, kFilledSlotsOnStack> slotsOnStack;
  std::vector<SlotText> slotsOnHeap(replacements.size() > kFilledSlotsOnStack ? replacements.size() : 0);
  const std::span<SlotText> slots =
      slotsOnHeap.empty() ? std::span(slotsOnStack).first(replacements.size()) : std::span(slotsOnHeap);
  std::size_t length = input.size();
  for (std::size_t i = 0; i < replacements.size(); ++i) {
    const sys::Object& value = replacements[i];
    SlotText& slot = slots[i];
    const auto* token = value.As<std::shared_ptr<LocalizerToken>>();
    if (!token || !*token) {
      slot.text = TextOf(value, slot.made);
    } else {
      const auto index = static_cast<std::int32_t>(i);
      slot.text = GetString(**token, message ? ReplacementAttributesOf(*message, index) : std::nullopt, slot.made);
      if (!slot.text) {
        std::array<sys::Object, 4> args = {index, input, messageKey, messageBundleName};
        FastLocalizerLog::WarnParams("Replacement string is null for replacement i = {0}; input = '{1}'; messageKey = '{2}'; "
                        "messageBundleName = '{3}'.",
                        args);
      }
    }
    length += slot.text ? slot.text->size() : 0;
  }

  std::size_t open = FindBrace(input, kOpenBrace, 0);
  if (open == std::string::npos) return std::string(input);
  std::string out;
  out.reserve(length);
  // The placeholder's content, and the room for it when it is trimmed, reused from placeholder to
  // placeholder.
  std::string_view inner;
  std::string trimmed;
  std::size_t pos = 0;
  while (open != std::string::npos) {
    out.append(input, pos, open - pos);
    const std::size_t close = FindBrace(input, kCloseBrace, open);
    if (close == std::string::npos) {
      pos = open + 1;  // a lone "{" is dropped
    } else {
      const std::int32_t index = SlotOf(input.substr(open + 1, close - open - 1), inner, trimmed);
      if (index >= 0 && static_cast<std::size_t>(index) < slots.size()) {
        std::optional<std::string_view> text = slots[static_cast<std::size_t>(index)].text;
        // The slot's text goes into the result as it stands unless a contraction joins it with the
        // word before.
        std::string contracted;
        if (locale_->Conjugator() && !out.empty()) {
          contracted = Contract(out, text);
          text = contracted;
        }
        if (open == 0 && text && HasTwoUnits(*text)) {
          AppendCapitalised(out, *text, locale_->Culture());
        } else if (text) {
          out += *text;
        }
      } else {
        out.append(kOpenBrace).append(inner).append(kCloseBrace);
      }
      pos = close + 1;
    }
    open = FindBrace(input, kOpenBrace, pos);
  }
  if (pos < input.size()) out.append(input, pos);
  return out;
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
