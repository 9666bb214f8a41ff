#include "Source/Framework/Core/Time/Stamp/TDateTime.h"

#include <atomic>
#include <limits>

#include "Base/Exception.h"
#include "Base/Format.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Time/DateTimeUtils.h"
#include "Source/Framework/Core/Time/Stamp/DateTimeJson.h"
#include "Source/Framework/Core/Time/Stamp/TDateTimeUtils.h"

namespace TovelGames::Framework::Core::Time {
namespace {

constexpr std::string_view kMember = "originalUtcValue";

// No offset can span the whole tick range, so its lowest value marks "not set".
constexpr std::int64_t kUnset = std::numeric_limits<std::int64_t>::min();

// Ticks of the offset; read from any thread that compares stamps.
std::atomic<std::int64_t>& OnlineDifferenceTicks() {
  static std::atomic<std::int64_t> ticks{kUnset};
  return ticks;
}

}  // namespace

TDateTime TDateTime::UtcNow() { return TDateTime(sys::DateTime::UtcNow()); }

sys::DateTime TDateTime::UtcValue() const {
  const std::optional<sys::TimeSpan> difference = OnlineTimeDifference();
  if (!difference) return OriginalUtcValue;
  return sys::DateTime(OriginalUtcValue.Ticks() - difference->Ticks(), OriginalUtcValue.Kind());
}

sys::TimeSpan TDateTime::Subtract(const TDateTime& other) const { return OriginalUtcValue - other.OriginalUtcValue; }

TDateTime TDateTime::Subtract(sys::TimeSpan span) const {
  return TDateTime(sys::DateTime(OriginalUtcValue.Ticks() - span.Ticks(), OriginalUtcValue.Kind()));
}

bool TDateTime::IsOnline() { return OnlineDifferenceTicks().load() != kUnset; }

std::optional<sys::TimeSpan> TDateTime::OnlineTimeDifference() {
  const std::int64_t ticks = OnlineDifferenceTicks().load();
  if (ticks == kUnset) return std::nullopt;
  return sys::TimeSpan(ticks);
}

void TDateTime::SetOnlineTimestamp(std::int64_t onlineTimestamp) {
  static const Logging::Logger& logger = Logging::Logger::Factory::Create<TDateTime>();
  const sys::DateTime device = sys::DateTime::UtcNow();
  const sys::DateTime server = DateTimeUtils::FromEpochSeconds(onlineTimestamp);
  const sys::TimeSpan difference = device - server;
  OnlineDifferenceTicks().store(difference.Ticks());
  logger.Debug("Online Timestamp has been set. ServerTime: " + server.ToString() + ", DeviceTime: " +
               device.ToString() + ", " + sys::Format("TimeDifferenceInSeconds: {0}", difference.TotalSeconds()));
}

void TDateTime::ClearOnlineTimestamp() { OnlineDifferenceTicks().store(kUnset); }

TDateTime& TDateTime::FromJson(std::string_view value) {
  SerializableBaseObject::FromJson(value);
  return *this;
}

void TDateTime::WriteJsonMembers(nlohmann::ordered_json& json) const {
  json[std::string(kMember)] = OriginalUtcValue;
}

void TDateTime::ReadJsonMembers(const nlohmann::ordered_json& json) {
  const auto member = json.is_object() ? json.find(kMember) : json.end();
  if (member == json.end() || !member->is_string()) {
    throw sys::FormatException("A time stamp needs the text member \"originalUtcValue\".");
  }
  const std::optional<sys::DateTime> value = ParseIsoUtc(member->get_ref<const std::string&>());
  if (!value) throw sys::FormatException("\"originalUtcValue\" is not an ISO 8601 time.");
  OriginalUtcValue = *value;
}

void from_json(const nlohmann::ordered_json& json, TDateTime& stamp) { stamp.ReadJsonMembers(json); }

}  // namespace TovelGames::Framework::Core::Time
