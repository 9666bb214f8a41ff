#pragma once
// The two instrument back-ends: the location API (public IP, with or without the location) and the
// server-time API. Each has its own web-request transport with a 5 s time-out.

#include <map>
#include <string>

#include "Source/Framework/Core/Network/SignedRest/AbstractApiAdapter.h"
#include "Source/Framework/Services/Instruments/Api/InstrumentsResponses.h"

namespace TovelGames::Framework::Services::Instruments {

using Core::Network::RestConsts;

class IInstrumentsServiceLocationApiAdapter {
 public:
  virtual ~IInstrumentsServiceLocationApiAdapter() = default;
  virtual void GetPublicIp(RestConsts::InternalSuccessHandler<GetPublicIpResponse> successHandler,
                           RestConsts::InternalErrorHandler errorHandler, bool skipValidation) = 0;
  virtual void GetPublicIpAndLocation(RestConsts::InternalSuccessHandler<GetPublicIpAndLocationResponse> successHandler,
                                      RestConsts::InternalErrorHandler errorHandler, bool skipValidation) = 0;
};

class IInstrumentsServiceTimeApiAdapter {
 public:
  virtual ~IInstrumentsServiceTimeApiAdapter() = default;
  virtual void GetServerTimestamp(RestConsts::InternalSuccessHandler<GetServerTimestampResponse> successHandler,
                                  RestConsts::InternalErrorHandler errorHandler, bool skipValidation) = 0;
};

class TovelInstrumentsServiceLocationApiAdapter final : public Core::Network::AbstractApiAdapter,
                                                        public IInstrumentsServiceLocationApiAdapter {
 public:
  TovelInstrumentsServiceLocationApiAdapter(std::string sharedSecret,
                                            std::map<Core::Infra::Environment, std::string> urlMappings);
  void GetPublicIp(RestConsts::InternalSuccessHandler<GetPublicIpResponse> successHandler,
                   RestConsts::InternalErrorHandler errorHandler, bool skipValidation) override;
  void GetPublicIpAndLocation(RestConsts::InternalSuccessHandler<GetPublicIpAndLocationResponse> successHandler,
                              RestConsts::InternalErrorHandler errorHandler, bool skipValidation) override;
};

class TovelInstrumentsServiceTimeApiAdapter final : public Core::Network::AbstractApiAdapter,
                                                    public IInstrumentsServiceTimeApiAdapter {
 public:
  explicit TovelInstrumentsServiceTimeApiAdapter(std::map<Core::Infra::Environment, std::string> urlMappings);
  void GetServerTimestamp(RestConsts::InternalSuccessHandler<GetServerTimestampResponse> successHandler,
                          RestConsts::InternalErrorHandler errorHandler, bool skipValidation) override;
};

}  // namespace TovelGames::Framework::Services::Instruments
