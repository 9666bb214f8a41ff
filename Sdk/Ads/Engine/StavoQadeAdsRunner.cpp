// The engine-side runner's class-wide part: its mediator text, its experiments and the networks its
// experiment disables. The runs are defined with the engine-side implementation.
#include "Sdk/Ads/Engine/StavoQadeAdsRunner.h"

#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/QADEConstants.h"
#include "Sdk/Core/Conversion/ConvertInvariant.h"

namespace Qalvi::QADE {

namespace {

using Core::Util::LooseMap;
using Core::Util::LooseMapPtr;

// The entry of `key` when it is a map; null otherwise.
LooseMapPtr MapEntry(const LooseMap& map, std::string_view key) {
  const auto* entry = map.Find(std::string(key));
  // A missing key, a value of another type and a stored null map all come out as null, so callers
  // need a single test.
  if (!entry) return nullptr;
  const auto* nested = entry->As<LooseMapPtr>();
  return nested ? *nested : nullptr;
}

// The entry of `key` read as a boolean; `absent` when the key is missing.
bool FlagEntry(const LooseMap& map, std::string_view key, bool absent) {
  const auto* entry = map.Find(std::string(key));
  // The default stands in for a missing key only; a value that is present goes through the
  // conversion, whatever its type.
  return entry ? Core::Util::ConvertInvariant::ToBoolean(*entry) : absent;
}

}  // namespace

std::string StavoQadeAdsRunner::MediatorString() {
  // The plug-in is class-wide and none until a start has made one, so the text can change between
  // calls.
  if (AdMediator) return AdMediator->ToString();
  return std::string(NameOf(static_cast<QADEConstants::MediatorType>(DefaultMediatorType)));
}

StavoQadeAdsRunner::UlmManager::UlmManager(const std::shared_ptr<QADE::InitializationConfiguration>& configuration) {
  const auto map = configuration ? configuration->Configurations() : nullptr;
  const bool received = map && !map->Empty();
  if (!received) AdLogger::Error("StavoQadeAdsRunner: No configurations received");
  for (const auto name : ExperimentNames) {
    Assignment assignment;
    // Keeps two cases apart: with no configurations each assignment stays null, while a received
    // map that lacks this experiment gives it an empty map.
    if (received) {
      assignment = MapEntry(*map, name);
      if (!assignment) assignment = std::make_shared<LooseMap>();
    }
    experimentAssignments.emplace(std::string(name), std::move(assignment));
  }
}

StavoQadeAdsRunner::UlmManager::Assignment StavoQadeAdsRunner::UlmManager::Get(std::string_view experimentName) const {
  const auto entry = experimentAssignments.find(experimentName);
  // Null also for a name outside ExperimentNames, since the constructor enters just those.
  return entry == experimentAssignments.end() ? nullptr : entry->second;
}

std::string StavoQadeAdsRunner::UlmManager::GetUlmExperimentsAndVariants() const {
  std::string text;
  for (const auto name : ExperimentNames) {
    const auto assignment = Get(name);
    // Skips both null and empty assignments, so experiments the server did not assign leave no
    // trace in the text.
    if (!assignment || assignment->Empty()) continue;
    const auto* variant = assignment->Find(std::string(VARIANT));
    // The separator goes in before each item but the first. With variant "a" for qade_mediator and
    // a qade_banner assignment that has entries but no variant, the result is
    // "qade_mediator:a;qade_banner:".
    if (!text.empty()) text += ";";
    text += std::string(name) + ":" + (variant ? variant->ToString() : std::string());
  }
  return text;
}

std::vector<std::string> StavoQadeAdsRunner::GetNetworksToDisable(const UlmManager::Assignment& assignment,
                                                                  const IMediator* mediator) {
  // The experiment has to be switched on explicitly: a missing "enabled" counts as false here.
  if (!assignment || !FlagEntry(*assignment, ENABLED, /*absent=*/false)) return {};
  const auto* json = assignment->Find(std::string(JSON_KEY));
  // The networks come as JSON text inside the assignment and are parsed a second time; a value
  // that is already a map is not accepted and disables nothing.
  const auto* jsonText = json ? json->As<std::string>() : nullptr;
  const auto networks = jsonText ? AdJson::ReadObject(std::string_view(*jsonText)) : nullptr;
  if (!networks || !mediator) return {};
  std::string name = mediator->ToString();
  if (name.empty()) return {};
  // The networks object is keyed by "helium" for this plug-in. The comparison is exact, so another
  // letter case is looked up unchanged.
  if (name == CHARTBOOST) name = HELIUM;
  const auto mediatorNetworks = MapEntry(*networks, name);
  if (!mediatorNetworks) return {};
  std::vector<std::string> disabled;
  for (const auto& entry : *mediatorNetworks) {
    const LooseMapPtr* settings = entry.second.As<LooseMapPtr>();
    // Here a missing "enabled" counts as true, the opposite of the test on the assignment, so a
    // network is disabled only by an explicit false. For {"helium":{"x":{"enabled":false},"y":{}}}
    // and the plug-in "chartboost", the result is just "x". Entries that are not maps are passed
    // over.
    if (settings && *settings && !FlagEntry(**settings, ENABLED, /*absent=*/true)) disabled.push_back(entry.first);
  }
  return disabled;
}

}  // namespace Qalvi::QADE
