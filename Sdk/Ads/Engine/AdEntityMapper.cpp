/*
 * Checks whether a loosely typed server answer is complete enough to become a configuration, and
 * hands back a ready-made fallback when it is not. Both configuration mappings finish their
 * refusals before they build the result, so a new refusal belongs above that point. The small
 * readers at the top look up a key and check the kind of its value, so that a missing key and a
 * wrongly typed one read alike. No state is kept between calls.
 */
#include "Sdk/Ads/Engine/AdEntityMapper.h"

#include <exception>
#include <utility>

#include "Base/DateTime.h"
#include "Base/Format.h"
#include "Base/WhiteSpace.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/CollectionUtil.h"
#include "Sdk/Ads/Engine/EnumUtil.h"
#include "Sdk/Core/JsonUtil/PlainJson.h"

namespace Qalvi::QADE {

namespace {

using Core::Util::LooseMap;
using Util::EnumUtil::detail::EqualIgnoringCase;

// The value's text; none and null give the empty text.
std::string TextOf(const sys::Object& value) { return value.ToString(); }

// The pointer leads into the map's own value, so it must not outlive the map or a change to it.
// Null means that the key is missing or holds something other than a text.
const std::string* HeldText(const LooseMap& map, std::string_view key) {
  const sys::Object* value = map.Find(std::string(key));
  return value != nullptr ? value->As<std::string>() : nullptr;
}

// Only a real bool counts: the text "true" or the number 1 reads as false.
bool HeldTrue(const LooseMap& map, std::string_view key) {
  const sys::Object* value = map.Find(std::string(key));
  const bool* flag = value != nullptr ? value->As<bool>() : nullptr;
  return flag != nullptr && *flag;
}

// Changes ASCII letters only, so the result does not depend on the locale and the bytes of other
// UTF-8 characters stay as they are.
std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lowered;
}

// The server's milliseconds since 1970 as a UTC moment; none when not a whole number or out of range.
std::optional<sys::DateTime> LastUpdated(const LooseMap& consent) {
  const sys::Object* value = consent.Find(std::string(AdEntityMapper::CMP_LAST_UPDATED_KEY));
  const std::int64_t* milliseconds = value != nullptr ? value->As<std::int64_t>() : nullptr;
  if (milliseconds == nullptr) return std::nullopt;
  // The conversion can throw on a number beyond the date range. Catching it here costs only the
  // date; the rest of the consent configuration is still used.
  try {
    return sys::DateTime::FromUnixMilliseconds(*milliseconds);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The network's key is what follows the prefix: "cmp_mapping_abc" with the text "net" gives abc ->
// net. Entries whose value is not a text are skipped, so the result can be empty even when
// prefixed keys exist.
ConsentManagementConfiguration::Mappings DpsMappings(const LooseMap& response) {
  ConsentManagementConfiguration::Mappings mappings;
  const std::string_view prefix = AdEntityMapper::CMP_DPS_MAPPING_PREFIX;
  for (const auto& [key, value] : response) {
    if (!key.starts_with(prefix)) continue;
    if (const std::string* network = value.As<std::string>()) mappings.Set(key.substr(prefix.size()), *network);
  }
  return mappings;
}

}  // namespace

std::shared_ptr<InitializationConfiguration> AdEntityMapper::FromResponseToInitializationConfiguration(
    const LooseMap& response) {
  // Tested before the loop so that an answer with no type, or with "native" in any letter case,
  // gives the native configuration without a warning. A type that is present but null has the
  // empty text, passes this test and is refused with a warning in the loop.
  const sys::Object* declaredType = response.Find(std::string(TYPE));
  if (declaredType == nullptr || EqualIgnoringCase(TextOf(*declaredType), NATIVE)) {
    return InitializationConfiguration::GetEmptyNativeConfiguration();
  }
  std::string name;
  std::string type;
  auto configurations = std::make_shared<LooseMap>();
  for (const auto& [key, value] : response) {
    if (key == NAME) {
      name = TextOf(value);
    } else if (key == TYPE) {
      if (!EqualIgnoringCase(TextOf(value), STAVO_QADE_TYPE)) {
        AdLogger::Warning(sys::Format(
            "compulsory attribute \"type\" has an unrecognized value: \"{0}\" in initialization config", TextOf(value)));
        return InitializationConfiguration::GetEmptyNativeConfiguration();
      }
      type = TextOf(value);
    } else {
      // Whatever is neither name nor type becomes a setting for the engine. The two key names are
      // compared exactly, so "Name" would land here too.
      configurations->Set(key, value);
    }
  }
  // All three parts are required: {"type":"stv","name":"a"} leaves no settings and so ends in the
  // native configuration.
  if (name.empty() || type.empty() || configurations->Size() == 0) {
    AdLogger::Warning("compulsory attribute in initialization config response is null or empty. name:" + name +
                      ", type:" + type + " configurations:" +
                      Core::JsonUtil::PlainJson::Serialize(sys::Object(configurations), false));
    return InitializationConfiguration::GetEmptyNativeConfiguration();
  }
  return std::make_shared<InitializationConfiguration>(std::move(name),
                                                       InitializationConfiguration::Implementation::StavoQade,
                                                       std::move(configurations));
}

ConsentManagementConfiguration AdEntityMapper::FromResponseToConsentManagementConfiguration(const LooseMap& response) {
  const Core::Util::LooseMapPtr consent =
      Util::CollectionUtil::GetDictionary(response, CMP_AD_CONSENT_KEY, nullptr);
  if (!consent) return ConsentManagementConfiguration::GetDefaultConfig();
  const std::string defaultSettingsId = ConsentManagementConfiguration::GetDefaultSettingsId();
  const bool noDefaultSettingsId = sys::IsEmptyOrWhiteSpace(defaultSettingsId);
  // A missing settings id is tolerated as long as the configuration class supplies a default one
  // that is not blank.
  if (!consent->Contains(std::string(CMP_SETTINGS_ID_KEY)) && noDefaultSettingsId) {
    return ConsentManagementConfiguration::GetDefaultConfig();
  }
  // Only presence matters here, not the value: "cmp_enable" holding a text passes and later reads
  // as false.
  for (const std::string_view required : {CMP_VENDOR_KEY, CMP_ENABLED_KEY, CMP_REPROMPT_KEY}) {
    if (!consent->Contains(std::string(required))) return ConsentManagementConfiguration::GetDefaultConfig();
  }
  // The mappings are read from the answer itself, beside the consent section and not inside it. At
  // least one usable mapping is required.
  ConsentManagementConfiguration::Mappings mappings = DpsMappings(response);
  if (mappings.Size() == 0) return ConsentManagementConfiguration::GetDefaultConfig();

  const std::string* settingsId = HeldText(*consent, CMP_SETTINGS_ID_KEY);
  // The earlier test saw only that the key exists; this one catches an id that is null or not a
  // text when no default can replace it.
  if (settingsId == nullptr && noDefaultSettingsId) return ConsentManagementConfiguration::GetDefaultConfig();
  ConsentManagementConfiguration configuration;
  const std::string* vendor = HeldText(*consent, CMP_VENDOR_KEY);
  // Trimming and lowering let " UserCentrics " match. Any other vendor, or a value that is not a
  // text, selects the Qalvi implementation.
  configuration.Vendor = vendor != nullptr && Lowered(sys::Trim(*vendor)) == CMP_VENDOR_USERCENTRICS
                             ? ConsentManagementConfiguration::Implementation::Usercentrics
                             : ConsentManagementConfiguration::Implementation::Qalvi;
  configuration.SettingsId =
      settingsId != nullptr && !sys::IsEmptyOrWhiteSpace(*settingsId) ? *settingsId : defaultSettingsId;
  if (const std::string* controllerId = HeldText(*consent, CMP_CONTROLLER_ID_KEY)) {
    configuration.ControllerId = *controllerId;
  }
  configuration.LastUpdated = LastUpdated(*consent);
  configuration.Enabled = HeldTrue(*consent, CMP_ENABLED_KEY);
  configuration.ShouldReprompt = HeldTrue(*consent, CMP_REPROMPT_KEY);
  configuration.DpsMappings = std::move(mappings);
  return configuration;
}

std::optional<Reward> AdEntityMapper::FromCompleteActivityResponse(const CompleteActivityResponse& response) {
  if (!response.reward) return std::nullopt;
  const Reward& reward = *response.reward;
  return Reward(reward.type, reward.value, reward.validity, reward.validitySignature);
}

void AdEntityMapper::LogUnmappedDestination(const std::string& typeName) {
  // Cuts after the last dot or colon: "Qalvi::QADE::Reward" is logged as "Reward", and a name
  // without either is logged whole.
  const std::size_t separator = typeName.find_last_of(".:");
  const std::string simpleName = separator == std::string::npos ? typeName : typeName.substr(separator + 1);
  AdLogger::Error("Unable to map getConfigResponse to destination type " + simpleName);
}

}  // namespace Qalvi::QADE
