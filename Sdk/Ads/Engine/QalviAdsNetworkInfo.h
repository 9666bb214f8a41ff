#pragma once
// The mediation networks' initialisation state as the native SDK reports it: the mediator, how long
// its start took, and each network's state, kept both as the SDK's text and as a map by network name.
// Every text reads "N/A" until known.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "Base/OrderedMap.h"
#include "Sdk/Ads/Engine/QADEConstants.h"

namespace Qalvi::QADE {

class QalviAdsNetworkInfo {
 public:
  static constexpr const char* NotAvailable = "N/A";
  using NetworkMap = sys::OrderedMap<std::string, std::string>;

  QalviAdsNetworkInfo() = default;

  // None for an absent or malformed text. The map is built from "networks": entries separated by ";",
  // name and state by ":".
  static std::optional<QalviAdsNetworkInfo> CreateFromJson(const std::optional<std::string>& json);

  // For a mediation plug-in: the entries are separated by ":" and name and state by ";", the reverse
  // of the SDK's text. "networks" and "ulmAssignments" keep their values.
  void Initialize(const std::optional<std::string>& networkString, std::int64_t initDuration,
                  QADEConstants::MediatorType mediatorType);

  const std::optional<std::string>& getMediator() const { return mediator_; }
  const std::optional<std::string>& getInitializationDuration() const { return initializationDuration_; }
  const std::optional<std::string>& getNetworks() const { return networks_; }
  const std::optional<std::string>& getULMAssignments() const { return ulmAssignments_; }
  // The engine-side runner's experiments text.
  void setULMAssignments(std::optional<std::string> assignments) { ulmAssignments_ = std::move(assignments); }
  // A network named twice keeps its last state.
  const NetworkMap& getNetworksDict() const { return networkDict_; }

 private:
  void AddNetworks(const std::optional<std::string>& text, char listSeparator, char itemSeparator);

  NetworkMap networkDict_;
  std::optional<std::string> mediator_ = NotAvailable;
  std::optional<std::string> initializationDuration_ = NotAvailable;
  std::optional<std::string> networks_ = NotAvailable;
  std::optional<std::string> ulmAssignments_ = NotAvailable;
};

}  // namespace Qalvi::QADE
