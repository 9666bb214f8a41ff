/*
 * Builds the string maps for two analytics events and keeps a stored flag that separates the first
 * purchase from later ones.
 */
#include "Game/Shell/Store/SendPurchaseAnalytics.h"

#include <cmath>

#include "Game/Shell/Providers/ServiceProvider.h"

namespace Plovix::Shell {

namespace {

using TovelGames::Framework::Services::Analytics::AnalyticsStringMap;

}  // namespace

void SendPurchaseAnalytics::StarterPackPurchase(const std::string& type) {
  AnalyticsStringMap parameters;
  parameters.Set("type", type);
  ServiceProvider::GetAnalytics()->TrackEvent("starter_pack", parameters);
}

void SendPurchaseAnalytics::SendIAPEvent() const {
  auto db = ServiceProvider::GetDB();
  const bool isFirst = db->GetBool(IS_FIRST_PURCHASE_KEY, true);
  // When no product is found the event still goes out, with amount "0" and an empty item.
  const auto product = ServiceProvider::GetStore()->GetProductWithType(productType_);
  AnalyticsStringMap parameters;
  parameters.Set("isFirst", std::string(isFirst ? "true" : "false"));
  // Rounding matters because 4.99F lies just below 4.99: times 100 it is about 498.99998, which a
  // bare cast would cut to 498.
  const double hundredths = std::nearbyint(static_cast<double>(product ? product->price : 0.0F) * 100.0);
  parameters.Set("amount", std::to_string(static_cast<long long>(hundredths)));
  parameters.Set("item", product ? product->id : std::string());
  ServiceProvider::GetAnalytics()->TrackEvent("iap", parameters);
  // Cleared only after tracking.
  if (isFirst) db->SetBool(IS_FIRST_PURCHASE_KEY, false, true);
}

}  // namespace Plovix::Shell
