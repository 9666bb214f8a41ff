#include "Source/Framework/Services/Instruments/InstrumentsService.h"

#include <exception>
#include <utility>

#include "Base/Exception.h"

namespace TovelGames::Framework::Services::Instruments {
namespace {

template <class Callback>
void Require(const Callback& callback, const char* name) {
  if (!callback) throw sys::ArgumentNullException(std::string(name) + " must be supplied.");
}

// The adapters exist from Awake on.
void RequireAwake(const void* adapter) {
  if (adapter == nullptr) throw sys::InvalidOperationException("The service has not woken yet.");
}

// The location calls are signed with the deployed secret; without one they are not sent.
void RequireLocationSecret(const InstrumentsServiceSettings& settings) {
  if (settings.LocationSharedSecret.empty()) {
    throw sys::InvalidOperationException("The location secret is missing from the deployment settings.");
  }
}

}  // namespace

InstrumentsService::InstrumentsService(InstrumentsServiceSettings settings) : settings_(std::move(settings)) {}

void InstrumentsService::Awake() {
  _locationApiAdapter = std::make_unique<TovelInstrumentsServiceLocationApiAdapter>(
      settings_.LocationSharedSecret, settings_.LocationUrlMappings);
  _timeApiAdapter = std::make_unique<TovelInstrumentsServiceTimeApiAdapter>(settings_.TimeUrlMappings);
}

void InstrumentsService::StartGuarded(const char* operation, const ErrorCallback& errorCallback,
                                      const std::function<void()>& startRequest) {
  try {
    startRequest();
  } catch (...) {
    logger().Error(std::string("An exception occured during adapter.") + operation + " remote call.",
                   sys::ExceptionMessage(std::current_exception()));
    errorCallback();
  }
}

void InstrumentsService::GetPublicIp(PublicIpCallback successCallback, ErrorCallback errorCallback) {
  Require(successCallback, "successCallback");
  Require(errorCallback, "errorCallback");
  StartGuarded("GetPublicIp", errorCallback, [&] {
    RequireAwake(_locationApiAdapter.get());
    RequireLocationSecret(settings_);
    _locationApiAdapter->GetPublicIp(
        [successCallback, errorCallback](std::shared_ptr<GetPublicIpResponse> response) {
          if (!response || response->ipAddress.empty()) {
            errorCallback();
            return;
          }
          successCallback(response->ipAddress);
        },
        [errorCallback](const auto&) { errorCallback(); }, true);
  });
}

void InstrumentsService::GetPublicIpAndLocation(PublicIpAndLocationCallback successCallback,
                                                ErrorCallback errorCallback) {
  Require(successCallback, "successCallback");
  Require(errorCallback, "errorCallback");
  StartGuarded("GetPublicIpAndLocation", errorCallback, [&] {
    RequireAwake(_locationApiAdapter.get());
    RequireLocationSecret(settings_);
    _locationApiAdapter->GetPublicIpAndLocation(
        [successCallback, errorCallback](std::shared_ptr<GetPublicIpAndLocationResponse> response) {
          if (!response || response->ipAddress.empty()) {
            errorCallback();
            return;
          }
          successCallback(response->ipAddress, response->country, response->location);
        },
        [errorCallback](const auto&) { errorCallback(); }, true);
  });
}

void InstrumentsService::GetServerTimestamp(ServerTimestampCallback successCallback, ErrorCallback errorCallback) {
  Require(successCallback, "successCallback");
  Require(errorCallback, "errorCallback");
  StartGuarded("GetServerTimestamp", errorCallback, [&] {
    RequireAwake(_timeApiAdapter.get());
    _timeApiAdapter->GetServerTimestamp(
        [successCallback, errorCallback](std::shared_ptr<GetServerTimestampResponse> response) {
          if (!response || !response->carriesTimestamp) {
            errorCallback();
            return;
          }
          successCallback(response->responseTimestamp);
        },
        [errorCallback](const auto&) { errorCallback(); }, true);
  });
}

}  // namespace TovelGames::Framework::Services::Instruments
