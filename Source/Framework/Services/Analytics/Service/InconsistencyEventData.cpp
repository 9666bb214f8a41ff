/*
 * Builds the event data in one pass, choosing for each entry between null, plain text and digest
 * with length.
 */
#include "Source/Framework/Services/Analytics/Service/InconsistencyEventData.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "Source/Framework/Core/Crypto/CryptoExtensions.h"

namespace TovelGames::Framework::Services::Analytics {

namespace {

// Keys are matched exactly. Another entry that carries a stored value must be added here, or its
// text is sent in the clear.
constexpr std::array<std::string_view, 2> kStoredValueEntries = {"actual_data", "data"};
constexpr std::array<std::string_view, 2> kMarkers = {"NULL", "N/A"};

bool IsStoredValue(std::string_view key) {
  return std::find(kStoredValueEntries.begin(), kStoredValueEntries.end(), key) != kStoredValueEntries.end();
}

bool IsMarker(std::string_view text) { return std::find(kMarkers.begin(), kMarkers.end(), text) != kMarkers.end(); }

}  // namespace

AnalyticsStringMap InconsistencyEventData(const Persistence::DataStorePayload& payload) {
  AnalyticsStringMap data;
  for (const auto& [key, value] : payload) {
    // Tested first, so a null "data" entry stays null and gets neither digest nor length.
    if (value.IsNull()) {
      data.Set(key, std::nullopt);
      continue;
    }
    const std::string text = value.ToString();
    // For example, "data" holding "N/A" goes as text, while "data" holding "abc" goes as its MD5
    // with "data_length" set to "3".
    if (!IsStoredValue(key) || IsMarker(text)) {
      data.Set(key, text);
      continue;
    }
    data.Set(key, Core::Crypto::CryptoExtensions::ToMD5(text));
    data.Set(key + "_length", std::to_string(text.size()));
  }
  return data;
}

}  // namespace TovelGames::Framework::Services::Analytics
