#pragma once
// The game's own texts in one language at a time, by key, with an event when the language changes.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Base/Event.h"
#include "Source/Framework/Core/Services/IService.h"

namespace TovelGames::Framework::Services::Localization {

template <class TLanguage>
class ILocalization : public virtual Core::IService {
 public:
  using LanguageChangeHandler = std::function<void(ILocalization& sender)>;

  virtual sys::SubscriptionId AddOnLanguageChange(LanguageChangeHandler handler) = 0;
  // False when no such handler is subscribed.
  virtual bool RemoveOnLanguageChange(sys::SubscriptionId handler) = 0;

  virtual TLanguage activeLanguage() const = 0;
  virtual const std::vector<TLanguage>& availableLanguages() const = 0;

  // The text of a key of the key enumeration, looked up by its integer value; `defaultString` when the
  // loaded texts have none.
  template <class TKey>
    requires std::is_enum_v<TKey>
  std::optional<std::string> GetString(TKey key, std::optional<std::string> defaultString = std::nullopt) const {
    return GetStringOfKeyValue(static_cast<std::int32_t>(key), std::move(defaultString));
  }
  virtual std::optional<std::string> GetStringOfKeyValue(std::int32_t keyValue,
                                                         std::optional<std::string> defaultString) const = 0;

  // Loads the language's texts, raises the change event and stores the choice; nothing for the active
  // language, one not available, or one without a text file.
  virtual void ChangeLanguage(TLanguage language) = 0;
};

}  // namespace TovelGames::Framework::Services::Localization
