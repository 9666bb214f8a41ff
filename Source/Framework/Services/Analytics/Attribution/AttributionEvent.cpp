/*
 * Maps each attribution event to its identifier and its graph label, and tells whether a price
 * belongs to a revenue event.
 */
#include "Source/Framework/Services/Analytics/Attribution/AttributionEvent.h"

namespace TovelGames::Framework::Services::Analytics::Attribution {

std::string_view EnumName(AttributionEvent event) {
  switch (event) {
    case AttributionEvent::SessionCount: return "SessionCount";
    case AttributionEvent::RevenueLte199: return "RevenueLte199";
    case AttributionEvent::RevenueLte399: return "RevenueLte399";
    case AttributionEvent::RevenueGt399: return "RevenueGt399";
  }
  // Reached only by a value outside the enumerators, which gets an empty view.
  return {};
}

std::string_view GraphName(AttributionEvent event) {
  switch (event) {
    case AttributionEvent::SessionCount: return "0";
    case AttributionEvent::RevenueLte199: return "<=1.99$";
    case AttributionEvent::RevenueLte399: return ">1.99$<=3.99$";
    case AttributionEvent::RevenueGt399: return ">3.99$";
  }
  return {};
}

// Prices are in hundredths, and the three ranges meet without overlap: 199 is RevenueLte199, 200
// and 399 are RevenueLte399, 400 is RevenueGt399. Zero and negative prices fall in the lowest
// range.
bool IsInPriceRange(AttributionEvent event, std::int64_t price) {
  switch (event) {
    case AttributionEvent::RevenueLte199: return price <= 199;
    case AttributionEvent::RevenueLte399: return price > 199 && price <= 399;
    case AttributionEvent::RevenueGt399: return price > 399;
    // SessionCount has no price range, so it matches no price.
    default: return false;
  }
}

}  // namespace TovelGames::Framework::Services::Analytics::Attribution
