/*
 * Turns an event and a session number into a conversion value and a key, and builds the full map
 * from keys to values. The value puts the event number above the session number, so each pair gets
 * its own value from 0 to 63. AttributionService asks for the same values and keys when it sends,
 * so a key sent at run time matches the one in the map. The object keeps no state besides its
 * logger, and the text helpers serve only the debug table.
 */
#include "Source/Framework/Services/Analytics/Attribution/AttributionManager.h"

#include <string>

#include "Base/Exception.h"
#include "Base/Format.h"
#include "Source/Framework/Services/Analytics/Attribution/Providers/AppleSKANAttributionProvider.h"

namespace TovelGames::Framework::Services::Analytics::Attribution {
namespace {

std::string PadLeft(std::string_view text, std::size_t width) {
  // Text wider than the column is kept whole and shifts the rest of the row instead of being cut.
  return text.size() >= width ? std::string(text) : std::string(width - text.size(), ' ') + std::string(text);
}

std::string PadRight(std::string text, std::size_t width, char fill) {
  if (text.size() < width) text.append(width - text.size(), fill);
  return text;
}

std::string Binary(std::int32_t value, int digits) {
  std::string text;
  // Goes from the highest requested bit down, so Binary(5, 4) gives "0101". Bits above the
  // requested digits are dropped.
  for (int bit = digits - 1; bit >= 0; --bit) text += ((value >> bit) & 1) ? '1' : '0';
  return text;
}

std::string TableLine(std::string_view revenue, std::string_view sessions, std::string_view first2,
                      std::string_view last4, std::string_view cv, std::string_view cvValue) {
  return PadLeft(revenue, 15) + " " + PadLeft(sessions, 10) + " " + PadLeft(first2, 16) + " " + PadLeft(last4, 16) +
         " " + PadLeft(cv, 8) + " " + PadLeft(cvValue, 10) + " \n";
}

}  // namespace

AttributionManager& AttributionManager::Instance() {
  // The function-local static is built once, even when several threads make the first call
  // together.
  static AttributionManager instance;
  return instance;
}

AttributionManager::AttributionManager() : _logger(Core::Logging::Logger::Factory::Create<AttributionManager>()) {
  std::string names;
  for (const AttributionEvent event : AttributionEvents) {
    if (!names.empty()) names += ", ";
    names += EnumName(event);
  }
  _logger.Debug("Event Enum Names: {0}, Total Session Count: {1} and Max CV Count: {2}", names, TotalSessionCount,
                MaxCvCount);
}

void AttributionManager::Validate() const {
  // 64 values among 4 events leave no remainder and give 16 sessions each. With a remainder, the
  // integer division behind TotalSessionCount would leave some values without an event.
  if (MaxCvCount % EventCount != 0) {
    throw sys::Exception(sys::Format("AttributionEvent enum events count is not dividable of Max CV Value: {0}",
                                     MaxCvCount));
  }
}

std::string AttributionManager::GetAttributionEventName(AttributionEvent event, std::int32_t sessionValue) const {
  // The very first session shares its key with the install event that the SKAdNetwork provider
  // sends itself, so both mean value 0. Any other pair joins name and number, such as
  // "RevenueLte199_3".
  if (event == AttributionEvent::SessionCount && sessionValue == 0) {
    return std::string(AppleSKANAttributionProvider::FirstTimeInstallEventKey);
  }
  return std::string(EnumName(event)) + "_" + std::to_string(sessionValue);
}

std::int32_t AttributionManager::GetCvValue(AttributionEvent event, std::int32_t sessionValue) const {
  if (sessionValue < 0 || sessionValue > MaxSessionValue) {
    throw sys::Exception(sys::Format("Session number should be between 0 and {0}", MaxSessionValue));
  }
  // RevenueLte399 (2) in session 5 gives 5 + 2 * 16 = 37, which is 100101 in binary: 10 for the
  // event and 0101 for the session. The range check above keeps a session from spilling into the
  // event bits.
  return sessionValue + static_cast<std::int32_t>(event) * TotalSessionCount;
}

std::optional<AttributionEvent> AttributionManager::GetEligibleRevenueEvent(std::int64_t price) const {
  for (const AttributionEvent event : AttributionEvents) {
    if (IsInPriceRange(event, price)) return event;
  }
  return std::nullopt;
}

AnalyticsObjectMap AttributionManager::GetAttributionEventMap() const {
  // Asked once up front, so the table text is not built when debug logging is off.
  const bool logTable = _logger.IsLoggable(Core::Logging::LogLevel::Debug);
  std::string table;
  if (logTable) {
    table = PadRight("\n== Beginning Of Attribution Event Map ", 90, '=') + "\n" +
            TableLine("revenue", "sessions", "Bits (First 2)", "Bits (Last 4)", "CV", "CV Value");
  }
  AnalyticsObjectMap map;
  for (const AttributionEvent event : AttributionEvents) {
    for (std::int32_t session = 0; session <= MaxSessionValue; ++session) {
      const std::int32_t cv = GetCvValue(event, session);
      map.Set(GetAttributionEventName(event, session), sys::Object(cv));
      if (logTable) {
        table += TableLine(GraphName(event), std::to_string(session), Binary(static_cast<std::int32_t>(event), 2),
                           Binary(session, 4), Binary(cv, 6), std::to_string(cv));
      }
    }
  }
  if (logTable) {
    table += PadRight("== End Of Attribution Event Map ", 90, '=') + "\n";
    _logger.Debug(table);
  }
  return map;
}

}  // namespace TovelGames::Framework::Services::Analytics::Attribution
