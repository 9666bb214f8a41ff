/*
 * Gives each kind of integration its own small set of bits, so that one value can record which
 * inputs have arrived. Every flags enum here has a matching EnumMembers list that pairs its values
 * with their names. The two are written by hand and must change together: a new flag needs its
 * bit, its list entry and a larger array size.
 */
#pragma once
// The inputs the compliance integrations wait for, as state-bag flags, and the outcome of the wrapped
// SDK's own start.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "Base/Flags.h"
#include "Source/Framework/Core/Extensions/EnumMembers.h"

namespace TovelGames::Framework::Services::Compliance::Integration {

enum class ThirdPartyInitializationState : std::int32_t { Success = 0, Failure = 1 };

// The member's name; empty for none.
inline std::string_view StateText(const std::optional<ThirdPartyInitializationState>& state) {
  if (!state) return {};
  // Any value other than Success reads as "Failure".
  return *state == ThirdPartyInitializationState::Success ? "Success" : "Failure";
}

// Each flag is a separate power of two, so a sum identifies its parts: adapter resolved and data
// ready make 3, and all three flags make 7.
enum class ConsentIntegrationFlags : std::uint32_t {
  None = 0,
  ConsentAdapterHasResolved = 1,
  ConsentDataIsReady = 2,
  ThirdPartyHasInitialized = 4,
};
// Scoped enums have no built-in bitwise operators, and code such as CreateState combines flags
// with |.
SYS_FLAGS(ConsentIntegrationFlags)

enum class ULMIntegrationFlags : std::uint32_t { None = 0, ULMResolved = 1, ThirdPartyHasInitialized = 2 };
SYS_FLAGS(ULMIntegrationFlags)

enum class CMPIntegrationFlags : std::uint32_t {
  None = 0,
  GDPRHasResolved = 1,
  CMPServiceHasInitialized = 2,
  FeatureAvailabilityOrConsentDataIsReady = 4,
  // This flag has a different bit in each enum, 8 here but 4 for consent and 2 for ULM, so raw
  // numbers must not be carried from one enum to another.
  ThirdPartyHasInitialized = 8,
};
SYS_FLAGS(CMPIntegrationFlags)

enum class AppTrackingTransparencyIntegrationFlags : std::uint32_t {
  None = 0,
  AppTrackingTransparencyHasResolved = 1,
  ThirdPartyHasInitialized = 2,
};
SYS_FLAGS(AppTrackingTransparencyIntegrationFlags)

}  // namespace TovelGames::Framework::Services::Compliance::Integration

namespace TovelGames::Framework::Core {

// A specialisation has to be declared in a namespace that encloses its template, which is why the
// integration namespace is closed and Core opened for these lists.
template <>
struct EnumMembers<Services::Compliance::Integration::ConsentIntegrationFlags> {
  using E = Services::Compliance::Integration::ConsentIntegrationFlags;
  // The size counts None as well as the three bits. An entry too many does not compile, while one
  // too few leaves an empty element at the end.
  static constexpr std::array<EnumMember<E>, 4> list{{{E::None, "None"},
                                                      {E::ConsentAdapterHasResolved, "ConsentAdapterHasResolved"},
                                                      {E::ConsentDataIsReady, "ConsentDataIsReady"},
                                                      {E::ThirdPartyHasInitialized, "ThirdPartyHasInitialized"}}};
};

template <>
struct EnumMembers<Services::Compliance::Integration::ULMIntegrationFlags> {
  using E = Services::Compliance::Integration::ULMIntegrationFlags;
  static constexpr std::array<EnumMember<E>, 3> list{
      {{E::None, "None"}, {E::ULMResolved, "ULMResolved"}, {E::ThirdPartyHasInitialized, "ThirdPartyHasInitialized"}}};
};

template <>
struct EnumMembers<Services::Compliance::Integration::CMPIntegrationFlags> {
  using E = Services::Compliance::Integration::CMPIntegrationFlags;
  // Four bits and None make five entries; with every bit set the value is 15.
  static constexpr std::array<EnumMember<E>, 5> list{
      {{E::None, "None"},
       {E::GDPRHasResolved, "GDPRHasResolved"},
       {E::CMPServiceHasInitialized, "CMPServiceHasInitialized"},
       {E::FeatureAvailabilityOrConsentDataIsReady, "FeatureAvailabilityOrConsentDataIsReady"},
       {E::ThirdPartyHasInitialized, "ThirdPartyHasInitialized"}}};
};

template <>
struct EnumMembers<Services::Compliance::Integration::AppTrackingTransparencyIntegrationFlags> {
  using E = Services::Compliance::Integration::AppTrackingTransparencyIntegrationFlags;
  static constexpr std::array<EnumMember<E>, 3> list{
      {{E::None, "None"},
       {E::AppTrackingTransparencyHasResolved, "AppTrackingTransparencyHasResolved"},
       {E::ThirdPartyHasInitialized, "ThirdPartyHasInitialized"}}};
};

}  // namespace TovelGames::Framework::Core
