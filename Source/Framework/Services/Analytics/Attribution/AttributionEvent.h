#pragma once
// The attribution events a conversion value can tell apart: the two high bits of the value.

#include <cstdint>
#include <string>
#include <string_view>

namespace TovelGames::Framework::Services::Analytics::Attribution {

enum class AttributionEvent : std::int32_t { SessionCount = 0, RevenueLte199 = 1, RevenueLte399 = 2, RevenueGt399 = 3 };

inline constexpr AttributionEvent AttributionEvents[] = {AttributionEvent::SessionCount, AttributionEvent::RevenueLte199,
                                                         AttributionEvent::RevenueLte399, AttributionEvent::RevenueGt399};

// The member's name ("RevenueLte199"); empty for any other value.
std::string_view EnumName(AttributionEvent event);
// The name in the conversion-value table ("<=1.99$"); empty for any other value.
std::string_view GraphName(AttributionEvent event);
// Whether a price in hundredths of the currency unit falls in the event's band; never for SessionCount.
bool IsInPriceRange(AttributionEvent event, std::int64_t price);

}  // namespace TovelGames::Framework::Services::Analytics::Attribution
