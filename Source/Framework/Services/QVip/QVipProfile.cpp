/*
 * Assembles and checks a VIP player's contact profile. The builder's setters fill one profile held
 * by value and return the builder for chaining. Build validates that profile and returns a copy,
 * so later setters do not change a profile already built.
 */
#include "Source/Framework/Services/QVip/QVipProfile.h"

#include <utility>

#include "Base/Exception.h"

namespace TovelGames::Framework::Services::QVip {

namespace {

// An absent value and an empty one count alike as missing.
bool HasText(const std::optional<std::string>& value) { return value && !value->empty(); }

}  // namespace

// A phone number can stand in for the e-mail address: country "DE", surface "shop", an empty
// e-mail and the number "+49" pass. Names, state and availability are not looked at.
bool QVipProfile::Validate() const {
  return HasText(Country) && HasText(SurfaceName) && (HasText(Email) || HasText(PhoneNumber));
}

QVipProfile::Builder& QVipProfile::Builder::SetName(std::optional<std::string> firstName,
                                                    std::optional<std::string> lastName) {
  _profile.FirstName = std::move(firstName);
  _profile.LastName = std::move(lastName);
  return *this;
}

QVipProfile::Builder& QVipProfile::Builder::SetState(std::optional<std::string> state) {
  _profile.State = std::move(state);
  return *this;
}

QVipProfile::Builder& QVipProfile::Builder::SetCountry(std::optional<std::string> country) {
  _profile.Country = std::move(country);
  return *this;
}

QVipProfile::Builder& QVipProfile::Builder::SetEmail(std::optional<std::string> email) {
  _profile.Email = std::move(email);
  return *this;
}

QVipProfile::Builder& QVipProfile::Builder::SetPhoneNumber(std::optional<std::string> phoneNumber) {
  _profile.PhoneNumber = std::move(phoneNumber);
  return *this;
}

QVipProfile::Builder& QVipProfile::Builder::SetAvailability(QVipAvailability availability) {
  _profile.Availability = availability;
  return *this;
}

QVipProfile::Builder& QVipProfile::Builder::SetSurfaceName(std::optional<std::string> surfaceName) {
  _profile.SurfaceName = std::move(surfaceName);
  return *this;
}

// A refusal leaves the builder's values as they were, so the missing ones can be set and Build
// called again.
QVipProfile QVipProfile::Builder::Build() const {
  // The message names more fields than the rule requires; callers show it as it is.
  if (!_profile.Validate()) {
    throw sys::Exception(
        "Please provide all mandatory data: FirstName, LastName, Country, Email, PhoneNumber, Availability, "
        "SurfaceName.");
  }
  return _profile;
}

}  // namespace TovelGames::Framework::Services::QVip
