#pragma once
// A VIP player's contact profile as the game collects it. A value: the service copies what it sends.

#include <optional>
#include <string>

#include "Source/Framework/Core/Infra/IValidatable.h"
#include "Source/Framework/Services/QVip/QVipAvailability.h"

namespace TovelGames::Framework::Services::QVip {

class QVipProfile final : public Core::Infra::IValidatable {
 public:
  class Builder;

  std::optional<std::string> FirstName;
  std::optional<std::string> LastName;
  std::optional<std::string> State;
  std::optional<std::string> Country;
  std::optional<std::string> Email;
  std::optional<std::string> PhoneNumber;
  QVipAvailability Availability = QVipAvailability::Morning;
  std::optional<std::string> SurfaceName;

  // Country and surface name not empty, and an e-mail address or a phone number.
  bool Validate() const override;
};

class QVipProfile::Builder {
 public:
  Builder& SetName(std::optional<std::string> firstName, std::optional<std::string> lastName);
  Builder& SetState(std::optional<std::string> state);
  Builder& SetCountry(std::optional<std::string> country);
  Builder& SetEmail(std::optional<std::string> email);
  Builder& SetPhoneNumber(std::optional<std::string> phoneNumber);
  Builder& SetAvailability(QVipAvailability availability);
  Builder& SetSurfaceName(std::optional<std::string> surfaceName);
  // sys::Exception "Please provide all mandatory data: …" when the profile does not validate.
  QVipProfile Build() const;

 private:
  QVipProfile _profile;
};

}  // namespace TovelGames::Framework::Services::QVip
