/*
 * Holds the state behind ILocalization: the current table, the registered views, the stored
 * extensions and the language subscription. Initialize should run before texts are requested,
 * since until a table is selected each lookup ends in the "{key}" placeholder. TrySwitch changes
 * the table quietly, while Switch also updates the visible views.
 */
#pragma once
// The compliance localization: one current language table, chosen from the system language and
// switched when it changes, with run-time extensions kept per language. Main thread.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Base/Event.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/Compliance/LegalTexts/ILocalization.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationDefaultArgumentProvider.h"

namespace TovelGames::Framework::Services::Compliance {

struct LanguageResolveData;

class Localization final : public ILocalization {
 public:
  // Selects no table; Initialize does.
  Localization(std::shared_ptr<const ComplianceServiceInternalProvider> serviceProvider,
               std::shared_ptr<IPlatformLayer> platformLayer);
  ~Localization() override;
  // Copying is ruled out because the language subscription is tied to this one object's address.
  Localization(const Localization&) = delete;
  Localization& operator=(const Localization&) = delete;

  LocalizationNames Default() const override { return LocalizationNames::EN; }
  std::optional<LocalizationNames> Current() const override;
  bool IsCurrentNonLatinAlphabet() const override;

  void Initialize() override;
  void Switch(LocalizationNames name) override;
  bool TrySwitch(LocalizationNames name) override;

  std::string GetDefault(std::string_view key, const std::vector<sys::Object>& args = {}) override;
  LocalizationTextBuilder GetBuilder(std::string_view key) override;

  void RegisterLocalizationView(ILocalizationView& view) override;
  void UnregisterLocalizationView(ILocalizationView& view) override;
  void NotifyLocalizationViews() override;

  std::vector<LocalizationNames> GetAllLocalizations() const override;
  void Extend(LocalizationNames name, const std::vector<LocalizationPair>& values) override;

 private:
  void HandleSystemLanguageChange(const LanguageResolveData& data);
  void StopListeningToLanguageChanges();
  // The current table's text, or none (logged) when the key is unknown.
  std::optional<std::string> Lookup(std::string_view key) const;

  // Null until the first successful TrySwitch, and never null again after it.
  std::unique_ptr<ILocalizationProvider> _provider;
  // Must stay declared before _platformLayer: members are initialised in this order, and the
  // constructor passes platformLayer here before moving it into the next member.
  LocalizationDefaultArgumentProvider _defaultArgumentProvider;
  std::shared_ptr<IPlatformLayer> _platformLayer;
  std::vector<ILocalizationView*> _viewList;
  // Holds the current language's extensions too, because its provider is discarded on a switch and
  // rebuilt on the way back.
  std::map<LocalizationNames, std::vector<LocalizationPair>> _extendedLocalizationValues;
  Core::Logging::Logger& _logger;
  // Set only while subscribed, so stopping twice is harmless.
  std::optional<sys::SubscriptionId> _languageChangeSubscription;
};

}  // namespace TovelGames::Framework::Services::Compliance
