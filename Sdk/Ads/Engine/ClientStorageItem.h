#pragma once
// One value of the client storage with the local date and time after which it is dead. Its stored form
// keeps the expiry in the encoded local date-time form (EncodeLocalDateTime); the server's form gives a
// lifetime in seconds instead. Main thread only.

#include <cstdint>
#include <string_view>

#include "Base/DateTime.h"
#include "Base/Object.h"
#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::QADE {

class ClientStorageItem {
 public:
  struct ClientStorageItemJson {
    static constexpr std::string_view VALUE = "value";
    static constexpr std::string_view EXPIRATION = "expiration";
  };

  ClientStorageItem(const Core::Util::LooseMap& itemResponse, std::int32_t defaultExpirationInSeconds,
                    bool fromLocalStorage);

  // Takes the entry's "value" (null gives no value) and its expiry: from local storage the encoded
  // "expiration" (the default lifetime when it cannot be read), from the server "expiration" seconds
  // from now (the default when missing or not a number).
  void Set(const Core::Util::LooseMap& itemResponse, std::int32_t defaultExpirationInSeconds, bool fromLocalStorage);
  // Adds the entry's "value" to the held whole number and renews the lifetime; see the warnings in
  // the source. Without a value to add nothing changes.
  void IncrementBy(const Core::Util::LooseMap& itemResponse, std::int32_t defaultExpirationInSeconds);
  // {"value"} and, when asked, "expiration" in the encoded form.
  Core::Util::LooseMapPtr GetValues(bool includeExpiry) const;
  // No value, or now is later than the expiry.
  bool shouldBePurged() const;

  const sys::Object& Value() const { return value_; }
  // Local time.
  const sys::DateTime& ExpiryDate() const { return expiryDate_; }

 private:
  void RenewExpiry(const Core::Util::LooseMap& itemResponse, std::int32_t defaultExpirationInSeconds);

  sys::Object value_;
  sys::DateTime expiryDate_;
};

// The encoded local date-time form: bit 63 set (a local time), bit 62 clear, bits 0 to 61 the moment
// as UTC ticks of 100 ns since 0001-01-01.
std::int64_t EncodeLocalDateTime(const sys::DateTime& local);
sys::DateTime DecodeLocalDateTime(std::int64_t encoded);

}  // namespace Qalvi::QADE
