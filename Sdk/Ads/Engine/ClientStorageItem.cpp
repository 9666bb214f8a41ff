/*
 * Turns one entry of the client storage into a value with a local expiry and back again. Entries
 * come in two forms: the stored one carries an encoded moment, the server's carries a lifetime in
 * seconds. The construction flag picks the reading, and server sets and increments share
 * RenewExpiry to count the lifetime from now. The item never removes itself; its owner asks
 * shouldBePurged.
 */
#include "Sdk/Ads/Engine/ClientStorageItem.h"

#include <optional>
#include <string>

#include "Base/Format.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/CollectionUtil.h"

namespace Qalvi::QADE {

namespace {

constexpr std::uint64_t LocalKindFlag = 0x8000'0000'0000'0000ULL;
constexpr std::uint64_t TicksMask = 0x3FFF'FFFF'FFFF'FFFFULL;

sys::DateTime LifetimeFromNow(std::int32_t seconds) {
  return sys::DateTime::Now() + sys::TimeSpan::FromSeconds(seconds);
}

// The held value as a whole number, if it converts.
std::optional<std::int32_t> WholeNumber(const sys::Object& value) {
  std::int32_t converted = 0;
  if (value.IsNull() || !Util::CollectionUtil::ConvertValue(value, false, converted)) return std::nullopt;
  return converted;
}

}  // namespace

std::int64_t EncodeLocalDateTime(const sys::DateTime& local) {
  // The bit work is done unsigned because the flag is the sign bit, so an encoded moment is a
  // negative number: UTC ticks of 5 become 0x8000000000000005.
  const auto utcTicks = static_cast<std::uint64_t>(local.ToUniversalTime().Ticks());
  return static_cast<std::int64_t>((utcTicks & TicksMask) | LocalKindFlag);
}

sys::DateTime DecodeLocalDateTime(std::int64_t encoded) {
  // The mask drops both top bits and the rest is read as UTC, so a change of time zone between
  // runs shifts the displayed expiry but not the moment.
  const auto utcTicks = static_cast<std::int64_t>(static_cast<std::uint64_t>(encoded) & TicksMask);
  return sys::DateTime(utcTicks, sys::DateTimeKind::Utc).ToLocalTime();
}

ClientStorageItem::ClientStorageItem(const Core::Util::LooseMap& itemResponse, std::int32_t defaultExpirationInSeconds,
                                     bool fromLocalStorage) {
  Set(itemResponse, defaultExpirationInSeconds, fromLocalStorage);
}

void ClientStorageItem::Set(const Core::Util::LooseMap& itemResponse, std::int32_t defaultExpirationInSeconds,
                            bool fromLocalStorage) {
  const sys::Object* value = itemResponse.Find(std::string(ClientStorageItemJson::VALUE));
  value_ = value != nullptr ? *value : sys::Object();
  // Both forms use the same key, so the flag must match the source: encoded ticks read as seconds
  // would not fit a 32-bit lifetime.
  if (fromLocalStorage) {
    if (const std::optional<std::int64_t> encoded =
            Util::CollectionUtil::GetOptLong(itemResponse, ClientStorageItemJson::EXPIRATION)) {
      expiryDate_ = DecodeLocalDateTime(*encoded);
      return;
    }
    expiryDate_ = LifetimeFromNow(defaultExpirationInSeconds);
    return;
  }
  RenewExpiry(itemResponse, defaultExpirationInSeconds);
}

void ClientStorageItem::IncrementBy(const Core::Util::LooseMap& itemResponse, std::int32_t defaultExpirationInSeconds) {
  const std::optional<std::int32_t> increment =
      Util::CollectionUtil::GetOptInt(itemResponse, ClientStorageItemJson::VALUE);
  // Leaves before the renewal, so an entry without a usable number does not prolong the item.
  if (!increment) {
    AdLogger::Warning(sys::Format("IncrementBy: value is null {0}", value_));
    return;
  }
  // A held text that converts is replaced by a number: "5" and an increment of 3 give 8. The sum
  // is taken in 64 bits because 32-bit signed overflow is undefined; 2147483647 plus 1 becomes
  // -2147483648.
  if (const std::optional<std::int32_t> current = WholeNumber(value_)) {
    // Wraps like the 32-bit sum it stands for.
    value_ = static_cast<std::int32_t>(static_cast<std::int64_t>(*current) + *increment);
  } else {
    AdLogger::Warning(sys::Format("IncrementBy : value not a value int {0}", value_));
  }
  // Also reached when the held value is no whole number: the value stays as it was and still gets
  // the new lifetime.
  RenewExpiry(itemResponse, defaultExpirationInSeconds);
}

void ClientStorageItem::RenewExpiry(const Core::Util::LooseMap& itemResponse, std::int32_t defaultExpirationInSeconds) {
  expiryDate_ = LifetimeFromNow(
      Util::CollectionUtil::GetInt(itemResponse, ClientStorageItemJson::EXPIRATION, defaultExpirationInSeconds));
}

Core::Util::LooseMapPtr ClientStorageItem::GetValues(bool includeExpiry) const {
  auto values = std::make_shared<Core::Util::LooseMap>();
  values->Set(std::string(ClientStorageItemJson::VALUE), value_);
  if (includeExpiry) values->Set(std::string(ClientStorageItemJson::EXPIRATION), EncodeLocalDateTime(expiryDate_));
  return values;
}

bool ClientStorageItem::shouldBePurged() const { return value_.IsNull() || sys::DateTime::Now() > expiryDate_; }

}  // namespace Qalvi::QADE
