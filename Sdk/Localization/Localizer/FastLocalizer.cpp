/*
 * Turns a bundle, a key and optional replacement values into finished text in the locale's
 * language. Plain requests go straight to the string lookup. With replacements, the tokens among
 * them first take on the attributes the message sets for their slots, then all slots together
 * choose a variation, whose layout is filled with the values. Tokens made here share one source
 * holding the same lookup and locale, so nested texts come from the same data.
 */
#include "Sdk/Localization/Localizer/FastLocalizer.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Base/Decimal.h"
#include "Base/Utf16.h"
#include "Sdk/Core/QLogger/Log.h"
#include "Sdk/Localization/Lookup/StringVariations.h"

namespace Qalvi::Content::QLocalization {

namespace {

using Core::Util::DeserializationError;
using Core::Util::LoadError;
using LoadResult = Core::Util::Result<LoadError>;
using FastLocalizerLog = Core::QLogger::Log<FastLocalizer>;

// Messages with up to this many values need no heap memory for their request.
constexpr std::size_t kSlotsOnStack = 4;

template <class... Numbers>
bool HoldsOneOf(const sys::Object& value) {
  return (value.Is<Numbers>() || ...);
}

// bool is not listed, so its text is not localized. std::int64_t is `long` on 64-bit Android, a
// type apart from long long, so both are named.
bool IsNumber(const sys::Object& value) {
  return HoldsOneOf<double, float, sys::Decimal, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t,
                    std::uint32_t, std::int64_t, std::uint64_t, long long, unsigned long long>(value);
}

// Null when the value holds something else. The shared pointer found may itself be null, so
// callers test both.
const std::shared_ptr<LocalizerToken>* AsToken(const sys::Object& value) {
  return value.As<std::shared_ptr<LocalizerToken>>();
}

}  // namespace

// The shared source is built from the members, since the parameters are moved from; this needs
// stringLookup_ and locale_ to be declared before tokenSource_.
FastLocalizer::FastLocalizer(std::shared_ptr<IStringLookup> stringLookup,
                             std::shared_ptr<const QLocalization::Locale> locale,
                             std::shared_ptr<const LocalizationSettings> settings)
    : stringLookup_(std::move(stringLookup)),
      locale_(std::move(locale)),
      settings_(std::move(settings)),
      tokenSource_(std::make_shared<const LocalizerToken::Source>(LocalizerToken::Source{stringLookup_, locale_})) {}

std::shared_ptr<LocalizerToken> FastLocalizer::CreateTokenDecimal(const std::string& bundleName, const std::string& key,
                                                                  const std::optional<sys::Decimal>& count) {
  auto token = std::make_shared<LocalizerToken>(tokenSource_, bundleName, key);
  token->SetCountDecimal(count);
  return token;
}

std::shared_ptr<LocalizerToken> FastLocalizer::CreateToken(const std::string& bundleName, const std::string& key,
                                                           std::optional<double> count) {
  // No count stays no count and does not become zero.
  return CreateTokenDecimal(bundleName, key,
                            count ? std::optional<sys::Decimal>(sys::Decimal::FromDouble(*count)) : std::nullopt);
}

// The singular is filled in after the merge, so it applies only when neither the token nor the
// slot names a plural.
void FastLocalizer::PrepareForSlot(LocalizerToken& token, const std::optional<LocStringAttributes>& slot) {
  token.Attributes().Merge(slot);
  if (!token.Attributes().Plural()) token.Attributes().Plural(Plural::Singular);
}

// Changes the caller's replacements as it works: tokens receive attributes and silent values are
// emptied, so a list used twice does not start out the same. A message that is not found leaves
// the list alone and the result empty, or "[key]" when the settings ask for it.
std::optional<std::string> FastLocalizer::Translate(const std::string& bundleName, const std::string& key,
                                                    Replacements* replacements) {
  const bool substitutes = replacements && !replacements->empty();
  // With replacements the base text only tells that the message exists: the variation replaces it.
  std::optional<std::string> text;
  if (!substitutes) {
    text = stringLookup_->GetString(bundleName, key);
  } else if (const LocString* const message = stringLookup_->FindString(bundleName, key)) {
    Replacements& values = *replacements;
    // A message has few slots: their request stays on the stack unless there are more.
    std::array<LocStringAttributes, kSlotsOnStack> requestOnStack;
    // Three values leave this empty and use the first three places on the stack; five give it five
    // places and the stack array goes unused.
    std::vector<LocStringAttributes> requestOnHeap(values.size() > kSlotsOnStack ? values.size() : 0);
    const std::span<LocStringAttributes> request =
        requestOnHeap.empty() ? std::span(requestOnStack).first(values.size()) : std::span(requestOnHeap);
    for (std::size_t i = 0; i < values.size(); ++i) {
      const auto* token = AsToken(values[i]);
      // Values that are not tokens keep default attributes in the request, so that index i still
      // means slot i.
      if (token && *token) {
        PrepareForSlot(**token, ReplacementAttributesOf(*message, static_cast<std::int32_t>(i)));
        request[i] = (*token)->Attributes();
      }
    }
    // The choice weighs the whole request, so it must wait until each token has been prepared.
    const std::int32_t chosen = BestVariationOf(*message, true, request);
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (request[i].IsSilent()) {
        // A silent slot gives its value up before the filling, and its token is not touched
        // further.
        values[i] = sys::Object();
        continue;
      }
      const auto* token = AsToken(values[i]);
      // Set before Fill, which reads the values, so that a token is rendered in the case requested
      // for its slot.
      if (token && *token && request[i].Case()) (*token)->Attributes().Case(request[i].Case());
    }
    // The stored text is filled in place; only ill-formed bytes need a repaired copy first.
    if (const KeptLayout* const kept = StoredLayoutOf(chosen)) {
      Fill(text, kept->text, *kept->layout, values, message, key, bundleName);
    } else {
      // A named local keeps the repaired text alive while the layout made from it and the filling
      // use it.
      const std::string repaired = sys::ToWellFormedUtf8(stringLookup_->StoredText(chosen));
      Fill(text, repaired, MessageLayout(repaired), values, message, key, bundleName);
    }
  }
  // One named result, returned as it is.
  if (settings_->MissingStringsReturnToken && (!text || text->empty())) text = "[" + key + "]";
  return text;
}

std::optional<sys::OrderedMap<std::string, std::int32_t>> FastLocalizer::GetNamedReplacements(
    const std::string& bundleName, const std::string& key) const {
  return stringLookup_->GetNamedReplacements(bundleName, key);
}

bool FastLocalizer::Exists(const std::string& bundleName, const std::string& key) const {
  return stringLookup_->Exists(bundleName, key);
}

// Puts names back in place of slot numbers: with "user" at slot 0, "{0} left" becomes "{user}
// left". Only the exact "{0}" is replaced. A message without named replacements comes back as the
// lookup gives it.
std::optional<std::string> FastLocalizer::GetOriginalString(const std::string& bundleName,
                                                            const std::string& lookupKey) const {
  std::optional<std::string> text = stringLookup_->GetString(bundleName, lookupKey);
  const auto names = stringLookup_->GetNamedReplacements(bundleName, lookupKey);
  if (!text || !names) return text;
  for (const auto& [name, slot] : *names) {
    const std::string placeholder = "{" + std::to_string(slot) + "}";
    const std::string named = "{" + name + "}";
    // The search goes on behind the inserted name; otherwise a name equal to its own slot number
    // would be found again without end.
    for (auto at = text->find(placeholder); at != std::string::npos; at = text->find(placeholder, at + named.size())) {
      text->replace(at, placeholder.size(), named);
    }
  }
  return text;
}

LoadResult FastLocalizer::LoadStringData(std::istream* stream) {
  const auto merged = stringLookup_->Merge(stream);
  if (merged.IsSuccessful()) return LoadResult::Success();
  const auto& error = merged.ErrorInfo();
  // Only a format error keeps its kind; every other one becomes Unknown, with its message and
  // causes passed along.
  const LoadError value = error->Error() == DeserializationError::InvalidFormat ? LoadError::InvalidFormat
                                                                                 : LoadError::Unknown;
  return LoadResult::Error(value, error->Message(), error->InnerError(), error->Exception());
}

std::vector<std::string> FastLocalizer::GetBundles() const { return stringLookup_->GetBundles(); }

// The view points into `value` when that holds a string, otherwise into `text`, which stores the
// converted form. It is valid only while the one it points into lives unchanged. Numbers are
// rewritten in the culture's style, other values keep their ToString form.
std::string_view FastLocalizer::TextOf(const sys::Object& value, std::optional<std::string>& text) const {
  if (const auto* held = value.As<std::string>()) return *held;
  return text.emplace(IsNumber(value) ? locale_->Culture().LocalizeNumberText(value.ToString()) : value.ToString());
}

}  // namespace Qalvi::Content::QLocalization
