#include "Sdk/Ads/Engine/QalviAdsNetworkInfo.h"

#include <string_view>

#include "Sdk/Ads/Engine/AdJson.h"

namespace Qalvi::QADE {

std::optional<QalviAdsNetworkInfo> QalviAdsNetworkInfo::CreateFromJson(const std::optional<std::string>& json) {
  const Core::Util::LooseMapPtr members = AdJson::ReadObject(json);
  if (!members) return std::nullopt;
  const AdJson::JsonFields fields(*members);
  QalviAdsNetworkInfo info;
  fields.Read("mediator", info.mediator_);
  fields.Read("initializationDuration", info.initializationDuration_);
  fields.Read("networks", info.networks_);
  fields.Read("ulmAssignments", info.ulmAssignments_);
  info.AddNetworks(info.networks_, ';', ':');
  return info;
}

void QalviAdsNetworkInfo::Initialize(const std::optional<std::string>& networkString, std::int64_t initDuration,
                                     QADEConstants::MediatorType mediatorType) {
  initializationDuration_ = std::to_string(initDuration);
  mediator_ = std::string(NameOf(mediatorType));
  AddNetworks(networkString, ':', ';');
}

void QalviAdsNetworkInfo::AddNetworks(const std::optional<std::string>& text, char listSeparator, char itemSeparator) {
  if (!text) return;
  std::string_view rest = *text;
  while (!rest.empty()) {
    const std::size_t end = rest.find(listSeparator);
    const std::string_view entry = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (entry.empty()) continue;
    const std::size_t split = entry.find(itemSeparator);
    if (split == std::string_view::npos) {
      networkDict_.Set(std::string(entry), std::string());
    } else {
      const std::string_view value = entry.substr(split + 1);
      networkDict_.Set(std::string(entry.substr(0, split)), std::string(value.substr(0, value.find(itemSeparator))));
    }
  }
}

}  // namespace Qalvi::QADE
