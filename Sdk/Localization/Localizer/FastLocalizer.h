#pragma once
// The localizer of the library: it picks the message variation that agrees with the inserted words,
// gives each word the case its slot demands, applies possessives, contracts prepositions with the
// article that follows and capitalises a word that starts the message. It owns its lookup (shared
// with the tokens it makes) and shares the settings with the translator.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "Sdk/Localization/Localizer/ILocalizer.h"
#include "Sdk/Localization/Localizer/LocalizationSettings.h"
#include "Sdk/Localization/Localizer/MessageLayout.h"

namespace Qalvi::Content::QLocalization {

class FastLocalizer final : public ILocalizer {
 public:
  FastLocalizer(std::shared_ptr<IStringLookup> stringLookup, std::shared_ptr<const QLocalization::Locale> locale,
                std::shared_ptr<const LocalizationSettings> settings);

  const std::shared_ptr<const QLocalization::Locale>& Locale() const override { return locale_; }
  std::optional<std::string> Translate(const std::string& bundleName, const std::string& key,
                                       Replacements* replacements) override;
  std::optional<sys::OrderedMap<std::string, std::int32_t>> GetNamedReplacements(
      const std::string& bundleName, const std::string& key) const override;
  std::shared_ptr<LocalizerToken> CreateTokenDecimal(const std::string& bundleName, const std::string& key,
                                                     const std::optional<sys::Decimal>& count) override;
  std::shared_ptr<LocalizerToken> CreateToken(const std::string& bundleName, const std::string& key,
                                              std::optional<double> count) override;
  bool Exists(const std::string& bundleName, const std::string& key) const override;
  std::optional<std::string> GetOriginalString(const std::string& bundleName,
                                               const std::string& lookupKey) const override;
  std::string Truncate(std::string_view str, std::int32_t limit, std::int32_t modRange) const override;
  Core::Util::Result<Core::Util::LoadError> LoadStringData(std::istream* stream) override;
  std::vector<std::string> GetBundles() const override;

  // The input with every "{i}" replaced by slot i's text; other braces as the rules below the class
  // describe. Logs a warning for a token whose word is missing.
  std::string Substitute(std::string_view input, const Replacements* replacements, const std::string& messageKey,
                         const std::string& messageBundleName) const;

 private:
  // Substitute for the message found already (null when there is none to demand anything of a slot),
  // `input` cut as `layout`, made in `result`: the caller's own, so that the text is not moved.
  void Fill(std::optional<std::string>& result, std::string_view input, const MessageLayout& layout,
            const Replacements& replacements, const LocString* message, const std::string& messageKey,
            const std::string& messageBundleName) const;
  // A stored text filled lately, known by its offset and the lookup's generation then: a load may put
  // another text at the same offset. Messages are filled again and again (a label every frame), and
  // cutting them costs more than copying them.
  struct KeptLayout {
    std::int32_t offset = -1;
    std::uint64_t generation = 0;
    std::string_view text;
    std::optional<MessageLayout> layout;
  };
  // The text stored at `offset` with its layout, kept for the texts filled lately; null when the text
  // is not well-formed UTF-8 and must be repaired first.
  const KeptLayout* StoredLayoutOf(std::int32_t offset) const;
  // Sets `text` to the token's text for a slot that demands `slot`, its attributes merged with it; a
  // possessive is formed in `possessive`, which the text then views. Written in place: an optional
  // view returned would be copied out of memory written just before, which stalls. Inline in the
  // filling, its only caller, once per slot.
  [[gnu::always_inline]] inline void GetString(LocalizerToken& token, const std::optional<LocStringAttributes>& slot,
                                               std::optional<std::string_view>& text,
                                               std::optional<std::string>& possessive) const;
  // The slot's demands merged in, and Singular when the token has no number yet.
  static void PrepareForSlot(LocalizerToken& token, const std::optional<LocStringAttributes>& slot);
  // The text of a replacement that is no token: in `text`, or viewed where the value holds it already.
  std::string_view TextOf(const sys::Object& value, std::optional<std::string>& text) const;

  std::shared_ptr<IStringLookup> stringLookup_;
  std::shared_ptr<const QLocalization::Locale> locale_;
  std::shared_ptr<const LocalizationSettings> settings_;
  // The lookup and locale again, as one owner for the tokens: a token holds one count, not two.
  std::shared_ptr<const LocalizerToken::Source> tokenSource_;
  mutable std::array<KeptLayout, 8> keptLayouts_;
  mutable std::size_t nextKeptLayout_ = 0;
};

}  // namespace Qalvi::Content::QLocalization
