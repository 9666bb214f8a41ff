#include "Sdk/Ads/DebugMenu/QADEUIAdNetworksInfoManager.h"

#include <algorithm>

#include "Sdk/Ads/Integration/QADEManager.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

void Show(const stavo::Ref<stavo::TextLabel>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

// One line per network in the report's order, "name:value" or the name alone for an empty value.
std::string NetworkLines(const QalviAdsNetworkInfo::NetworkMap& networks) {
  std::string lines;
  for (const auto& [name, value] : networks) {
    if (!lines.empty()) lines += '\n';
    lines += value.empty() ? name : name + ":" + value;
  }
  return lines;
}

}  // namespace

void QADEUIAdNetworksInfoManager::OnEnable() {
  auto facade = QADEManager::Instance();
  std::optional<QalviAdsNetworkInfo> reported = facade ? facade->GetAdsNetworkInfo() : std::nullopt;
  adsNetworkInfo_ = reported.value_or(QalviAdsNetworkInfo());
  Show(fields_.mediator, adsNetworkInfo_.getMediator().value_or(""));
  Show(fields_.initializationDuration, adsNetworkInfo_.getInitializationDuration().value_or(""));
  Show(fields_.networks, NetworkLines(adsNetworkInfo_.getNetworksDict()));
  std::string assignments = adsNetworkInfo_.getULMAssignments().value_or("");
  std::replace(assignments.begin(), assignments.end(), ';', '\n');
  Show(fields_.ulmAssignments, std::move(assignments));
}

void QADEUIAdNetworksInfoManager::CloseButtonClicked() {
  if (adNetworksInfoPanel_.panel) adNetworksInfoPanel_.panel->SetActive(false);
}

}  // namespace Qalvi::QADE::DebugMenu
