#pragma once
// The instruments client: one GET per look-up through the signed REST adapter, signature check skipped.

#include <memory>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/Instruments/Api/InstrumentsApiAdapters.h"
#include "Source/Framework/Services/Instruments/IInstrumentsService.h"
#include "Source/Framework/Services/Instruments/InstrumentsServiceConsts.h"

namespace TovelGames::Framework::Services::Instruments {

class InstrumentsService final : public Core::AbstractService, public IInstrumentsService {
 public:
  explicit InstrumentsService(InstrumentsServiceSettings settings = InstrumentsServiceSettings::Default());

  void GetPublicIp(PublicIpCallback successCallback, ErrorCallback errorCallback) override;
  void GetPublicIpAndLocation(PublicIpAndLocationCallback successCallback, ErrorCallback errorCallback) override;
  void GetServerTimestamp(ServerTimestampCallback successCallback, ErrorCallback errorCallback) override;

  // Builds the two adapters.
  void Awake() override;

 private:
  // Runs startRequest; an exception while starting it is logged and answered with the error callback.
  void StartGuarded(const char* operation, const ErrorCallback& errorCallback,
                    const std::function<void()>& startRequest);

  InstrumentsServiceSettings settings_;
  std::unique_ptr<IInstrumentsServiceLocationApiAdapter> _locationApiAdapter;
  std::unique_ptr<IInstrumentsServiceTimeApiAdapter> _timeApiAdapter;
};

}  // namespace TovelGames::Framework::Services::Instruments
