/*
 * Lets enumerators be turned into names and back, also in constant expressions. The numeric enums
 * come first, then one ULMMembers specialization for each, and the lookup templates walk those
 * lists by value, by name or by position. At the end a macro passes the same lists to two trait
 * templates outside this namespace. The order matters: a specialization must be seen before a
 * lookup is instantiated for its enum, so the traits come last. A new enumerator has to be added
 * both to its enum and to its list.
 */
#pragma once
// The ULM back-end's enumerations. Each lists its members once, in ULMMembers<E>; names, the ordered
// values and the back-end's error codes are all taken from that list.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Base/TextForm.h"
#include "Sdk/Core/Reflection/EnumUtils.h"

namespace Qalvi::Qdk::Services::ULM {

// EnvironmentText uses its own switch, not the member list, so a new environment needs a case
// there too; without one it has no text.
enum class ULMEnvironment : std::int32_t { Production = 0, Staging = 1, Development = 2 };

// EventTypeText derives its text from the member name, so renaming a member changes that text.
enum class ULMEventType : std::int32_t { View = 0, Result = 1 };

// What ended a whole call.
enum class ULMServiceError : std::int32_t {
  // Error codes are matched through the member's name, not its number: PathNotFound answers to
  // PATH_NOT_FOUND, whatever -100 is. Renaming a member therefore changes which code it matches.
  Unknown = -1,
  ImplementationError = -2,
  PathNotFound = -100,
  InvalidAuthorization = -101,
  InvalidContentType = -102,
  InvalidPayloadAssign = -103,
  SnidAndUserIdNotFound = -104,
  QidNotFound = -105,
  InvalidPayloadAssignMulti = -106,
  InvalidMessagePayload = -107,
  ExperimentAssignmentFailure = -108,
  ClientTimeout = -109,
  InternalError = -110,
  // The lower-case i in Clientid matters: this name gives LOOKUP_ERROR_CLIENTID_GROUPS, whereas
  // ClientId would give CLIENT_ID, with one more underscore.
  LookupErrorClientidGroups = -111,
  LookupInvalidClientidGroups = -112,
  LookupErrorAttributeDefinitions = -113,
  BadGateway = -114,
  UnexpectedResult = -115,
  MaxRequestBodySizeExceeded = -116,
  InvalidPayload = -117,
};

// What failed one experiment of an assignments call.
enum class AssignmentError : std::int32_t {
  // ParseAssignmentsResponse also falls back on this for a code that names no member. Numbers
  // differ between the error enums: InternalError is -2 here but -110 in ULMServiceError.
  Unknown = -1,
  InternalError = -2,
  ChannelAssignmentFailure = -3,
  ChannelNotFound = -4,
  UnableToCreateChannelController = -5,
  ExperimentDoesNotExist = -6,
  RequiredAttributesUnavailable = -7,
  PlatformNotFound = -8,
  ConfigurationNotFound = -9,
  VariantAssignmentFailure = -10,
  VariantNotFound = -11,
  VuroRecommendationFailure = -12,
  UnableToGenerateEventPayloadMessage = -13,
  UnableToGenerateEventPayloadMac = -14,
};

// What failed one logged event.
enum class LogEventError : std::int32_t {
  Unknown = -1,
  InternalError = -2,
  ExperimentDoesNotExist = -3,
  PlatformNotFound = -4,
  ConfigurationNotFound = -5,
  NoEventType = -6,
  InvalidAssignEvent = -7,
  InvalidEventPayload = -8,
  InvalidEventPayloadExperiment = -9,
  InvalidEventPayloadEnvironment = -10,
  InvalidEventPayloadMac = -11,
  MissingEventPayload = -12,
  InvalidTrackingId = -13,
  InvalidPayloadEvents = -14,
  InvalidPayloadLogMulti = -15,
};

// Left without a body, so a lookup on an enum that has no specialization fails to compile instead
// of finding nothing.
template <class E>
struct ULMMembers;

// The name is a view of a string literal in the lists below, so it stays valid for the whole run.
template <class E>
using ULMMember = std::pair<E, std::string_view>;

template <>
struct ULMMembers<ULMEnvironment> {
  // The outermost braces belong to std::array, the next to the plain array inside it, and the
  // innermost to each pair.
  static constexpr std::array<ULMMember<ULMEnvironment>, 3> Members{{{ULMEnvironment::Production, "Production"},
                                                                     {ULMEnvironment::Staging, "Staging"},
                                                                     {ULMEnvironment::Development, "Development"}}};
};

template <>
struct ULMMembers<ULMEventType> {
  static constexpr std::array<ULMMember<ULMEventType>, 2> Members{
      {{ULMEventType::View, "View"}, {ULMEventType::Result, "Result"}}};
};

template <>
struct ULMMembers<ULMServiceError> {
  using E = ULMServiceError;
  // The size is written by hand. An entry too many does not compile, but one too few leaves a
  // trailing pair of value 0 and an empty name, which MemberNamed would then return for an empty
  // code.
  static constexpr std::array<ULMMember<E>, 20> Members{{
      {E::Unknown, "Unknown"},
      {E::ImplementationError, "ImplementationError"},
      {E::PathNotFound, "PathNotFound"},
      {E::InvalidAuthorization, "InvalidAuthorization"},
      {E::InvalidContentType, "InvalidContentType"},
      {E::InvalidPayloadAssign, "InvalidPayloadAssign"},
      {E::SnidAndUserIdNotFound, "SnidAndUserIdNotFound"},
      {E::QidNotFound, "QidNotFound"},
      {E::InvalidPayloadAssignMulti, "InvalidPayloadAssignMulti"},
      {E::InvalidMessagePayload, "InvalidMessagePayload"},
      {E::ExperimentAssignmentFailure, "ExperimentAssignmentFailure"},
      {E::ClientTimeout, "ClientTimeout"},
      {E::InternalError, "InternalError"},
      {E::LookupErrorClientidGroups, "LookupErrorClientidGroups"},
      {E::LookupInvalidClientidGroups, "LookupInvalidClientidGroups"},
      {E::LookupErrorAttributeDefinitions, "LookupErrorAttributeDefinitions"},
      {E::BadGateway, "BadGateway"},
      {E::UnexpectedResult, "UnexpectedResult"},
      {E::MaxRequestBodySizeExceeded, "MaxRequestBodySizeExceeded"},
      {E::InvalidPayload, "InvalidPayload"},
  }};
};

template <>
struct ULMMembers<AssignmentError> {
  using E = AssignmentError;
  static constexpr std::array<ULMMember<E>, 14> Members{{
      {E::Unknown, "Unknown"},
      {E::InternalError, "InternalError"},
      {E::ChannelAssignmentFailure, "ChannelAssignmentFailure"},
      {E::ChannelNotFound, "ChannelNotFound"},
      {E::UnableToCreateChannelController, "UnableToCreateChannelController"},
      {E::ExperimentDoesNotExist, "ExperimentDoesNotExist"},
      {E::RequiredAttributesUnavailable, "RequiredAttributesUnavailable"},
      {E::PlatformNotFound, "PlatformNotFound"},
      {E::ConfigurationNotFound, "ConfigurationNotFound"},
      {E::VariantAssignmentFailure, "VariantAssignmentFailure"},
      {E::VariantNotFound, "VariantNotFound"},
      {E::VuroRecommendationFailure, "VuroRecommendationFailure"},
      {E::UnableToGenerateEventPayloadMessage, "UnableToGenerateEventPayloadMessage"},
      {E::UnableToGenerateEventPayloadMac, "UnableToGenerateEventPayloadMac"},
  }};
};

template <>
struct ULMMembers<LogEventError> {
  using E = LogEventError;
  // Spelling must follow the code conversion: INVALID_EVENT_PAYLOAD_MAC becomes
  // InvalidEventPayloadMac, so a name ending in MAC would not be found.
  static constexpr std::array<ULMMember<E>, 15> Members{{
      {E::Unknown, "Unknown"},
      {E::InternalError, "InternalError"},
      {E::ExperimentDoesNotExist, "ExperimentDoesNotExist"},
      {E::PlatformNotFound, "PlatformNotFound"},
      {E::ConfigurationNotFound, "ConfigurationNotFound"},
      {E::NoEventType, "NoEventType"},
      {E::InvalidAssignEvent, "InvalidAssignEvent"},
      {E::InvalidEventPayload, "InvalidEventPayload"},
      {E::InvalidEventPayloadExperiment, "InvalidEventPayloadExperiment"},
      {E::InvalidEventPayloadEnvironment, "InvalidEventPayloadEnvironment"},
      {E::InvalidEventPayloadMac, "InvalidEventPayloadMac"},
      {E::MissingEventPayload, "MissingEventPayload"},
      {E::InvalidTrackingId, "InvalidTrackingId"},
      {E::InvalidPayloadEvents, "InvalidPayloadEvents"},
      {E::InvalidPayloadLogMulti, "InvalidPayloadLogMulti"},
  }};
};

// The member's name; empty for a value that is no member.
template <class E>
constexpr std::string_view MemberName(E value) {
  // A linear scan in which the first match wins; ULMServiceError -100 gives "PathNotFound".
  for (const auto& [member, name] : ULMMembers<E>::Members) {
    if (member == value) return name;
  }
  // Reached by a number cast to E, such as 0 for ULMServiceError.
  return {};
}

// The member of exactly that name, case-sensitive.
template <class E>
constexpr std::optional<E> MemberNamed(std::string_view name) {
  for (const auto& [member, memberName] : ULMMembers<E>::Members) {
    if (memberName == name) return member;
  }
  // ParseErrorCode takes this as an unrecognized code and uses its fallback member.
  return std::nullopt;
}

// The values in list order, not sorted by number: for LogEventError they run from -1 down to -15.
template <class E>
constexpr auto MemberValues() {
  // Sized from the list, so both grow together. The braces matter: before C++20 a constexpr
  // function may not declare an uninitialized variable.
  std::array<E, ULMMembers<E>::Members.size()> values{};
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = ULMMembers<E>::Members[i].first;
  return values;
}

// "production", "staging", "development"; none for a value that is no member.
std::optional<std::string> EnvironmentText(ULMEnvironment environment);
// The member name in lower case: "view", "result".
std::string EventTypeText(ULMEventType type);

}  // namespace Qalvi::Qdk::Services::ULM

// Has to be expanded at global scope, because it specializes templates of namespaces that do not
// enclose this one.
#define QALVI_ULM_ENUM_TRAITS(E)                                                        \
  template <>                                                                            \
  struct Qalvi::Core::Util::EnumValues<Qalvi::Qdk::Services::ULM::E> {                   \
    static constexpr auto Values = Qalvi::Qdk::Services::ULM::MemberValues<Qalvi::Qdk::Services::ULM::E>(); \
  };                                                                                     \
  template <>                                                                            \
  struct sys::EnumNames<Qalvi::Qdk::Services::ULM::E> {                                  \
    static constexpr bool defined = true;                                                \
    static std::string_view Name(Qalvi::Qdk::Services::ULM::E value) {                   \
      return Qalvi::Qdk::Services::ULM::MemberName(value);                               \
    }                                                                                    \
  };

// An enum added above needs its own line here to get both traits.
QALVI_ULM_ENUM_TRAITS(ULMEnvironment)
QALVI_ULM_ENUM_TRAITS(ULMEventType)
QALVI_ULM_ENUM_TRAITS(ULMServiceError)
QALVI_ULM_ENUM_TRAITS(AssignmentError)
QALVI_ULM_ENUM_TRAITS(LogEventError)

#undef QALVI_ULM_ENUM_TRAITS
