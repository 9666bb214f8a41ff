#pragma once
// The consent values the consent regimes store (as 32-bit integers) and hand to the integrations.

#include <cstdint>
#include <optional>
#include <string>

namespace TovelGames::Framework::Services::Compliance::Adapter {

enum class ConsentStatus : std::int32_t { NoResponse = 0, Accept = 1, Deny = 2 };

enum class ConsentDetail : std::int32_t { None = 0, AcceptedAll = 1, DeniedAll = 2, PartiallyAccepted = 3 };

struct ConsentChangedEventArgs {
  ConsentChangedEventArgs(ConsentStatus consent, ConsentDetail detail) : Consent(consent), Detail(detail) {}

  ConsentStatus Consent;
  ConsentDetail Detail;
};

struct ConsentStatusExtension {
  static constexpr std::int32_t BeginValue = 0;
  static constexpr std::int32_t EndValue = 2;

  static std::int32_t ToInt(ConsentStatus value) { return static_cast<std::int32_t>(value); }
  // A stored value out of range answers false and NoResponse.
  static bool TryToConsentStatus(std::int32_t value, ConsentStatus& consentStatus);
};

struct ConsentDetailExtension {
  static constexpr std::int32_t BeginValue = 0;
  static constexpr std::int32_t EndValue = 3;

  static std::int32_t ToInt(ConsentDetail value) { return static_cast<std::int32_t>(value); }
  // A stored value out of range answers false and None.
  static bool TryToConsentDetail(std::int32_t value, ConsentDetail& consentStatus);
  // Anything but a full acceptance, once answered, is a denial.
  static ConsentStatus ToConsentStatus(ConsentDetail value);
  // None for None; sys::Exception for a value that is no member.
  static std::optional<std::string> ToAnalyticsEvent(ConsentDetail value);
};

}  // namespace TovelGames::Framework::Services::Compliance::Adapter
