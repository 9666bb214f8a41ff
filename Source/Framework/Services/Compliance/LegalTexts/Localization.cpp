/*
 * Serves texts from one current provider, which TrySwitch alone replaces. Initialize, Switch and
 * the system language handler all go through it, but only Switch refreshes the views afterwards.
 * GetDefault and GetBuilder share Lookup and then fill in the arguments that the key's
 * configuration requires. Extensions are stored apart from the provider, because each switch
 * builds a new one.
 */
#include "Source/Framework/Services/Compliance/LegalTexts/Localization.h"

#include <algorithm>
#include <exception>

#include "Base/Exception.h"
#include "Base/TypeName.h"
#include "Source/Framework/Services/Compliance/LegalTexts/ILocalizationView.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationConfig.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationKeyArgumentInfo.h"
#include "Source/Framework/Services/Compliance/Platform/IPlatformLayer.h"
#include "Source/Framework/Services/Compliance/Platform/LanguageResolveData.h"

namespace TovelGames::Framework::Services::Compliance {

Localization::Localization(std::shared_ptr<const ComplianceServiceInternalProvider> serviceProvider,
                           std::shared_ptr<IPlatformLayer> platformLayer)
    : _defaultArgumentProvider(std::move(serviceProvider), platformLayer),
      _platformLayer(std::move(platformLayer)),
      _logger(Core::Logging::Logger::Factory::Create<Localization>()) {}

// The subscribed handler captures this, so it must be removed before the object goes away.
Localization::~Localization() { StopListeningToLanguageChanges(); }

std::optional<LocalizationNames> Localization::Current() const {
  return _provider ? std::optional(_provider->Name()) : std::nullopt;
}

bool Localization::IsCurrentNonLatinAlphabet() const { return _provider && _provider->IsNonLatinAlphabet(); }

void Localization::StopListeningToLanguageChanges() {
  if (_languageChangeSubscription && _platformLayer) {
    _platformLayer->OnSystemLanguageChanged().Unsubscribe(*_languageChangeSubscription);
  }
  _languageChangeSubscription.reset();
}

void Localization::Initialize() {
  // Dropping the earlier subscription first keeps a second Initialize from leaving two handlers in
  // place.
  StopListeningToLanguageChanges();
  if (_platformLayer) {
    // Subscribing comes before the early return below, so later language changes are followed
    // whichever table is chosen now.
    _languageChangeSubscription = _platformLayer->OnSystemLanguageChanged().Subscribe(
        [this](const LanguageResolveData& data) { HandleSystemLanguageChange(data); });
    const std::optional<LanguageResolveData> language = _platformLayer->Language();
    if (language && language->IsResolved && TrySwitch(language->Name)) return;
  }
  _logger.Debug("Trying to initialize Default language.");
  if (!TrySwitch(LocalizationNames::EN)) {
    throw sys::InvalidOperationException("COULD NOT create localization instances. Cannot continue!");
  }
}

bool Localization::TrySwitch(LocalizationNames name) {
  // The same language counts as success without a rebuild, so Switch still re-localises the views
  // in that case.
  if (_provider && _provider->Name() == name) {
    _logger.Debug("Tried to switch on the same language.");
    return true;
  }
  // The new table is prepared in a local and moved into _provider only once its extensions are in.
  // If creation fails, the current language stays in use.
  std::unique_ptr<ILocalizationProvider> provider;
  try {
    provider = LocalizationFactory::CreateProvider(name);
  } catch (const std::exception& failure) {
    _logger.Error(std::string(failure.what()), std::current_exception());
    return false;
  }
  const auto extensions = _extendedLocalizationValues.find(provider->Name());
  if (extensions != _extendedLocalizationValues.end()) provider->Extend(extensions->second);
  _provider = std::move(provider);
  _logger.Debug("Switch to '{0}' localization succeed.", LocalizationNamesExtension::EnumName(name));
  return true;
}

void Localization::Switch(LocalizationNames name) {
  if (!TrySwitch(name)) {
    _logger.Error("Switching by System Language has failed. Language={0}. Please contact with Infra team.",
                  LocalizationNamesExtension::EnumName(name));
    return;
  }
  _logger.Debug("Switching by System Language has succeed. New Language={0}",
                LocalizationNamesExtension::EnumName(*Current()));
  NotifyLocalizationViews();
}

void Localization::HandleSystemLanguageChange(const LanguageResolveData& data) {
  if (!data.IsResolved) {
    _logger.Error("Switching by System Language has failed.");
    return;
  }
  Switch(data.Name);
}

void Localization::NotifyLocalizationViews() {
  for (ILocalizationView* view : _viewList) {
    if (!view->IsVisible()) continue;
    // The exception is caught for each view, so one failing screen does not keep the rest from
    // being localised. Localize must not register or unregister views, since the loop walks
    // _viewList itself.
    try {
      view->Localize(*this);
    } catch (const std::exception& failure) {
      _logger.Error("An error occurred while localization the view. View=" + sys::DynamicTypeName(*view) +
                        ", Message=" + failure.what(),
                    std::current_exception());
    }
  }
}

void Localization::RegisterLocalizationView(ILocalizationView& view) {
  // A view registered twice is stored once, so a single unregister removes it.
  if (std::find(_viewList.begin(), _viewList.end(), &view) == _viewList.end()) _viewList.push_back(&view);
}

void Localization::UnregisterLocalizationView(ILocalizationView& view) {
  const auto found = std::find(_viewList.begin(), _viewList.end(), &view);
  if (found != _viewList.end()) _viewList.erase(found);
}

std::optional<std::string> Localization::Lookup(std::string_view key) const {
  // Before the first successful switch there is no provider, and every key is treated as unknown.
  std::optional<std::string> text = _provider ? _provider->Get(key) : std::nullopt;
  if (!text) _logger.Error("'" + std::string(key) + "' Localization key is not FOUND.");
  return text;
}

std::string Localization::GetDefault(std::string_view key, const std::vector<sys::Object>& args) {
  if (key.empty()) throw sys::ArgumentNullException("key");
  const std::optional<std::string> text = Lookup(key);
  if (!text) return "{" + std::string(key) + "}";
  LocalizationKeyArgumentInfo info;
  // A key with no argument information returns its text as it stands, and args is ignored.
  if (!LocalizationKeyConfig::TryGetArgumentInfo(key, info)) return *text;

  LocalizationTextBuilder builder(std::string(key), *text, info.RequiredArgumentNames);
  if (!args.empty()) builder.SetArguments(args);
  // Defaults are set after the caller's arguments and so replace them: if args fills a name that
  // the default provider also knows, the provider's value ends up in the text.
  for (const std::string& name : info.RequiredArgumentNames) {
    sys::Object value;
    if (_defaultArgumentProvider.TryGet(name, value)) builder.SetArgument(name, std::move(value));
  }
  std::string message;
  // The check only logs the reason; Get runs either way.
  if (!builder.IsValid(message)) _logger.Error(message);
  return builder.Get();
}

LocalizationTextBuilder Localization::GetBuilder(std::string_view key) {
  if (key.empty()) throw sys::ArgumentNullException("key");
  const std::optional<std::string> text = Lookup(key);
  // An unknown key still yields a usable builder, whose text is the key in braces: "title" gives
  // "{title}".
  if (!text) return LocalizationTextBuilder(std::string(key), "{" + std::string(key) + "}");
  LocalizationKeyArgumentInfo info;
  if (!LocalizationKeyConfig::TryGetArgumentInfo(key, info)) return LocalizationTextBuilder(std::string(key), *text);

  LocalizationTextBuilder builder(std::string(key), *text, info.RequiredArgumentNames);
  // Only defaults are filled in here and nothing is validated, because the caller can go on
  // setting arguments on the returned builder.
  for (const std::string& name : info.RequiredArgumentNames) {
    sys::Object value;
    if (_defaultArgumentProvider.TryGet(name, value)) builder.SetArgument(name, std::move(value));
  }
  return builder;
}

std::vector<LocalizationNames> Localization::GetAllLocalizations() const {
  std::vector<LocalizationNames> names;
  for (const LocalizationInfo& info : LocalizationConfig::Localizations()) names.push_back(info.Name);
  return names;
}

void Localization::Extend(LocalizationNames name, const std::vector<LocalizationPair>& values) {
  if (values.empty()) throw sys::ArgumentNullException("values");
  // The live provider goes first because it throws on a key that is already an extension; the
  // refused list is then not stored either. For a language that is not current, the values are
  // only stored until a switch to it.
  if (_provider && _provider->Name() == name) _provider->Extend(values);
  std::vector<LocalizationPair>& stored = _extendedLocalizationValues[name];
  stored.insert(stored.end(), values.begin(), values.end());
}

}  // namespace TovelGames::Framework::Services::Compliance
