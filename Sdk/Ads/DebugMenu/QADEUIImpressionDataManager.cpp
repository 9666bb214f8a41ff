/*
 * Fills the panel's text fields from the facade's last impression each time the panel is enabled,
 * then looks up that impression's revenue in Valstash. The static isBanner picks both the
 * impression and the storage key, so it has to be set before the panel is enabled. The impression
 * id links the two sources.
 */
#include "Sdk/Ads/DebugMenu/QADEUIImpressionDataManager.h"

#include <string>

#include "Base/Invariant.h"
#include "Engine/Host/Valstash.h"
#include "Sdk/Ads/DebugMenu/Commons.h"
#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Ads/Integration/QADEManager.h"

namespace Qalvi::QADE::DebugMenu {
namespace {

// Absent text is written as an empty string, so a value from an earlier opening doesn't linger.
void Show(const stavo::Ref<stavo::InputField>& field, const std::optional<std::string>& text) {
  if (field) field->SetText(text.value_or(""));
}

std::optional<AdImpressionDetails> LastImpression(bool banner) {
  auto facade = QADEManager::Instance();
  if (!facade) return std::nullopt;
  return banner ? facade->GetLastBannerImpressionDetails() : facade->GetLastFullScreenImpressionDetails();
}

}  // namespace

void QADEUIImpressionDataManager::OnEnable() {
  adImpressionDetails_ = LastImpression(isBanner);
  const Fields& f = fields_;
  // With no facade or no impression all twelve fields are blanked, the two revenue fields
  // included, since ShowRevenue isn't reached on this path.
  if (!adImpressionDetails_) {
    for (const auto* field : {&f.impressionIdInputField, &f.slotNameInputField, &f.slotTypeInputField,
                              &f.creativeTypeInputField, &f.lineItemInputField, &f.creativeIdInputField,
                              &f.providerIdInputField, &f.networkInputField, &f.attemptDateInputField,
                              &f.adGroupIdInputField, &f.revenueInputField, &f.currencyTypeInputField}) {
      Show(*field, std::nullopt);
    }
    return;
  }
  const AdImpressionDetails& details = *adImpressionDetails_;
  Show(f.impressionIdInputField, details.impressionId);
  Show(f.slotNameInputField, details.slotName);
  Show(f.slotTypeInputField, details.slotType);
  Show(f.creativeTypeInputField, details.creativeType);
  Show(f.lineItemInputField, details.lineItemId);
  Show(f.creativeIdInputField, details.creativeId);
  Show(f.providerIdInputField, details.providerId);
  Show(f.networkInputField, details.network);
  Show(f.attemptDateInputField, details.attemptDate);
  Show(f.adGroupIdInputField, details.adGroupId);
  ShowRevenue(details.impressionId.value_or(""));
}

// The stored entry is one JSON member: the impression id mapped to the revenue details as JSON text.
// Anything else leaves the two revenue fields as they were.
void QADEUIImpressionDataManager::ShowRevenue(const std::string& impressionId) {
  const std::string_view key = isBanner ? Commons::BannerRevenueDataKey : Commons::FullScreenRevenueDataKey;
  if (!stavo::Valstash::HasKey(key)) return;
  // JSON sits inside JSON: an entry such as {"id1": "{...}"} is parsed once to find the text under
  // "id1", and CreateFromJson then parses that text.
  const auto stored = AdJson::ReadObject(stavo::Valstash::GetString(key));
  if (!stored) return;
  std::optional<std::string> revenueJson;
  AdJson::JsonFields(*stored).Read(impressionId, revenueJson);
  const auto revenue = AdRevenueDetails::CreateFromJson(revenueJson);
  if (!revenue) return;
  // The "en-US" form of "E" is the invariant one: 0.25 shows as 2.500000E-001.
  Show(fields_.revenueInputField, sys::ToInvariantString(revenue->revenue, "E"));
  Show(fields_.currencyTypeInputField, revenue->currencyType);
}

// Undoes QADEUIManager::OnImpressionDataButtonPressed, which hides the version strip when it
// toggles this panel.
void QADEUIImpressionDataManager::CloseButtonClicked() {
  if (versionPanel_) versionPanel_->SetActive(true);
  if (impressionDataPanel_.panel) impressionDataPanel_.panel->SetActive(false);
}

}  // namespace Qalvi::QADE::DebugMenu
