/*
 * Turns a location request into one event on the next frame. GetLocation either gives up at once
 * in sunset phase 2, falls back when there is no internet, or asks the service; the answer goes to
 * OnLocationSucceeded, which updates memory and storage, or to OnLocationFailed, which tries the
 * stored copy. These paths meet in DispatchOnNextFrame, the one place that raises onLocation_.
 * WhenLocation serves callers from locationDataCache_ or lets them wait for that event.
 * Asynchronous steps hold the adapter weakly and do nothing once it is gone.
 */
#include "Source/Framework/Services/Compliance/Adapters/PreInitializationAdapter.h"

#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "Base/Exception.h"
#include "Source/Framework/Core/Network/RestCommon/HttpErrorName.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceInternalProvider.h"
#include "Source/Framework/Services/Compliance/Platform/IPlatformLayer.h"
#include "Source/Framework/Services/Compliance/Sunset/SunsetActivation.h"
#include "Source/Framework/Services/Compliance/Utils/ComplianceInvokingUtils.h"
#include "Source/Framework/Services/Persistence/IPersistencyService.h"
#include "Source/Framework/Services/QApi/IQApiService.h"

namespace TovelGames::Framework::Services::Compliance::Adapter {

namespace {

constexpr std::string_view LocationCacheKey = ComplianceServiceConsts::PersistencyLocationCache;

// Blanks around removed, ASCII letters upper-cased: country and region codes are ASCII.
std::string Normalized(const std::optional<std::string>& text) {
  // Missing or all-blank text gives an empty string. For example, " us\n" has its first non-blank
  // at 1 and its last at 2, so two characters are kept and the result is "US".
  constexpr std::string_view blanks = " \t\n\v\f\r";
  const std::string value = text.value_or("");
  const auto first = value.find_first_not_of(blanks);
  if (first == std::string::npos) return {};
  std::string trimmed = value.substr(first, value.find_last_not_of(blanks) - first + 1);
  for (char& c : trimmed) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return trimmed;
}

// LocationFromJson must read the same field names; renaming one here makes already stored
// locations lose that field.
std::string LocationJson(const LocationData& location) {
  nlohmann::ordered_json json;
  json["countryCode"] = location.CountryCode;
  json["region"] = location.Region;
  json["isNotEmpty"] = location.IsNotEmpty;
  return json.dump();
}

LocationData LocationFromJson(const std::string& text) {
  const auto json = nlohmann::ordered_json::parse(text);
  if (!json.is_object()) throw sys::FormatException("The saved location is no JSON object.");
  LocationData location;
  location.CountryCode = json.value("countryCode", std::string());
  location.Region = json.value("region", std::string());
  // An entry without this flag reads as false, and ReadSavedLocation then rejects it even if it
  // names a country.
  location.IsNotEmpty = json.value("isNotEmpty", false);
  return location;
}

}  // namespace

void PreInitializationAdapter::Initialize(Completion onComplete) {
  if (disableLocationRequestAtInitialization_) {
    logger().Warn("Location Request has been disabled on initialization.");
  } else {
    GetLocation();
  }
  DoCompleteInitialization(true, onComplete);
}

void PreInitializationAdapter::GetLocation() {
  // Leaves locationDataCache_ alone: a location already held still answers WhenLocation, although
  // the event brings none.
  if (SunsetActivation::IsPhase2()) {
    logger().Warn("Cannot check Location due to Sunset.");
    DispatchOnNextFrame(std::nullopt);
    return;
  }
  if (!platformLayer_->IsInternetReachable()) {
    logger().Warn("Internet is not reachable.");
    OnLocationFailed();
    return;
  }
  logger().Debug("Internet is reachable. Getting Location...");
  // The callbacks may arrive after the adapter was released, so they capture a weak pointer. It is
  // empty unless a shared_ptr owns the adapter, and then each answer would be dropped without an
  // event.
  const auto weak = weak_from_this();
  serviceProvider_->QApiService()->GetLocation(
      [weak](const std::shared_ptr<QApi::QGetLocationResponse>& response) {
        const auto self = weak.lock();
        if (!self) return;
        if (!response || !response->CountryCode) {
          // Without a country there is no location to keep; the saved one serves instead.
          self->logger().Warn("Location API answered without a country code.");
          self->OnLocationFailed();
          return;
        }
        std::string countryCode = Normalized(response->CountryCode);
        std::string region = Normalized(response->Region);
        self->logger().Debug("Location API success, CountryCode=" + countryCode + ", Region=" + region);
        self->OnLocationSucceeded(std::move(countryCode), std::move(region));
      },
      [weak](const Core::Network::URApiError& error) {
        const auto self = weak.lock();
        if (!self) return;
        self->logger().Warn("API Error: {0} {1}", Core::Network::ToString(error.ErrorType), error.ErrorMessage);
        self->OnLocationFailed();
      });
}

void PreInitializationAdapter::OnLocationSucceeded(std::string countryCode, std::string region) {
  // Memory is updated before the event goes out, so a WhenLocation call made in the frame between
  // is answered at once.
  locationDataCache_ = Compliance::LocationData(std::move(countryCode), std::move(region));
  SaveLocation(*locationDataCache_);
  DispatchOnNextFrame(locationDataCache_);
}

void PreInitializationAdapter::OnLocationFailed() {
  // The stored copy replaces the one in memory. With no usable copy, the event carries none and
  // locationDataCache_ keeps whatever it held.
  if (auto saved = ReadSavedLocation()) {
    logger().Warn("Failed Location API. Using local cache value");
    locationDataCache_ = std::move(saved);
    DispatchOnNextFrame(locationDataCache_);
    return;
  }
  logger().Warn("Failed Location API.");
  DispatchOnNextFrame(std::nullopt);
}

void PreInitializationAdapter::SaveLocation(const Compliance::LocationData& location) {
  std::string text;
  try {
    // The JSON library throws on text that is not valid UTF-8. Then the earlier stored entry stays
    // as it was, while the new location is still held in memory and announced.
    text = LocationJson(location);
  } catch (const std::exception& e) {
    logger().Error("Could not serialize the location. Exception Message: " + std::string(e.what()),
                   std::current_exception());
    return;
  }
  const auto& persistency = serviceProvider_->Persistency();
  persistency->SetString(LocationCacheKey, text, false);
  persistency->PersistData();
}

std::optional<Compliance::LocationData> PreInitializationAdapter::ReadSavedLocation() {
  const std::optional<std::string> text = serviceProvider_->Persistency()->GetString(LocationCacheKey, std::nullopt);
  if (!text || text->empty()) return std::nullopt;
  // Damaged text and fields of the wrong type throw while parsing; both are logged and treated as
  // no saved location, so a bad entry cannot break the fallback.
  try {
    Compliance::LocationData location = LocationFromJson(*text);
    if (location.IsNotEmpty) return location;
    logger().Error("Deserialization successful but data is not valid. Value: '" + *text + "'");
  } catch (const std::exception& e) {
    logger().Error("Could not deserialize the location. Exception Message: '" + std::string(e.what()) +
                       "', Value: '" + *text + "'",
                   std::current_exception());
  }
  return std::nullopt;
}

void PreInitializationAdapter::DispatchOnNextFrame(std::optional<Compliance::LocationData> location) {
  // The value is captured now, so a later change of locationDataCache_ does not alter this event.
  // The delay lets a caller subscribe right after GetLocation and still hear the outcome, and the
  // locked pointer keeps the adapter alive while handlers run.
  ComplianceInvokingUtils::InvokeOnNextFrame([weak = weak_from_this(), location = std::move(location)] {
    if (const auto self = weak.lock()) self->onLocation_.Raise(self.get(), location);
  });
}

bool PreInitializationAdapter::WhenLocation(LocationCallback onReceived) {
  // The callback runs before this returns, so the caller must be ready for it by then. It is not
  // subscribed as well, and later locations do not reach it.
  if (locationDataCache_) {
    if (onReceived) onReceived(locationDataCache_);
    return true;
  }
  // An outcome without a location also uses up this subscription; a caller that wants to wait for
  // a later one must ask again.
  onLocation_.SubscribeOnce(
      [onReceived = std::move(onReceived)](const IComplianceAdapter*, const std::optional<Compliance::LocationData>& location) {
        if (onReceived) onReceived(location);
      });
  return false;
}

}  // namespace TovelGames::Framework::Services::Compliance::Adapter
