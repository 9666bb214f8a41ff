#pragma once
// A UTC time stamp from the device clock that can be corrected by the process-wide offset to server
// time. Its JSON form is {"originalUtcValue":"2024-05-01T12:30:00.0000000Z"}.

#include <cstdint>
#include <optional>
#include <string_view>

#include "Base/DateTime.h"
#include "Source/Framework/Core/Infra/SerializableBaseObject.h"

namespace TovelGames::Framework::Core::Time {

class TDateTime : public Infra::SerializableBaseObject {
 public:
  // An empty stamp, for readers that fill it.
  TDateTime() = default;
  explicit TDateTime(sys::DateTime originalUtcValue) : OriginalUtcValue(originalUtcValue) {}

  // A stamp of the device's current UTC time.
  static TDateTime UtcNow();

  // The stamp as the device clock gave it; the only serialised member ("originalUtcValue").
  sys::DateTime OriginalUtcValue{0, sys::DateTimeKind::Utc};

  // OriginalUtcValue minus the online offset when one is set.
  sys::DateTime UtcValue() const;
  // OriginalUtcValue minus the other's; the offset does not enter.
  sys::TimeSpan Subtract(const TDateTime& other) const;
  TDateTime Subtract(sys::TimeSpan span) const;

  // Whether the offset to server time is known.
  static bool IsOnline();
  // Device time minus server time (positive when the device is ahead); none until set.
  static std::optional<sys::TimeSpan> OnlineTimeDifference();
  // Takes the server's time in epoch seconds and keeps the device's offset from it for every stamp.
  static void SetOnlineTimestamp(std::int64_t onlineTimestamp);
  // Forgets the offset, as at process start.
  static void ClearOnlineTimestamp();

  // TVException 60400017 when the text is not a stamp's JSON form.
  TDateTime& FromJson(std::string_view value) override;
  void WriteJsonMembers(nlohmann::ordered_json& json) const override;
  // sys::FormatException when "originalUtcValue" is missing or not an ISO 8601 time.
  void ReadJsonMembers(const nlohmann::ordered_json& json) override;
};

// Reads a stamp held inside a larger JSON document; writing goes through the base's to_json.
void from_json(const nlohmann::ordered_json& json, TDateTime& stamp);

}  // namespace TovelGames::Framework::Core::Time
