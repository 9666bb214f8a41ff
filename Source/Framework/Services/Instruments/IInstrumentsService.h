#pragma once
// Small look-ups on the maker's instrument back-ends. Every call returns at once and answers later,
// on the main thread, through exactly one of its two callbacks.

#include <cstdint>
#include <functional>
#include <string>

#include "Source/Framework/Core/Services/IService.h"

namespace TovelGames::Framework::Services::Instruments {

class IInstrumentsService : public virtual Core::IService {
 public:
  using ErrorCallback = std::function<void()>;
  using PublicIpCallback = std::function<void(const std::string& ipAddress)>;
  using PublicIpAndLocationCallback =
      std::function<void(const std::string& ipAddress, const std::string& country, const std::string& location)>;
  using ServerTimestampCallback = std::function<void(std::int64_t responseTimestamp)>;

  // Both callbacks are required (sys::ArgumentNullException otherwise).
  virtual void GetPublicIp(PublicIpCallback successCallback, ErrorCallback errorCallback) = 0;
  virtual void GetPublicIpAndLocation(PublicIpAndLocationCallback successCallback, ErrorCallback errorCallback) = 0;
  // An answer without "responseTimestamp" is an error, not a server time of 0.
  virtual void GetServerTimestamp(ServerTimestampCallback successCallback, ErrorCallback errorCallback) = 0;
};

}  // namespace TovelGames::Framework::Services::Instruments
