#pragma once
// The engine's shared constants: its own version and the enumerations that name the mediation SDK, the
// engine server's environment, the default mediator and a mediator context's kind. Pure values, any
// thread.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Base/TextForm.h"
#include "Sdk/Core/Reflection/EnumUtils.h"

namespace Qalvi::QADE {

struct QADEConstants {
  // The version of this engine client: sent as the SDK version of the client parameters and as the
  // "client.stavoVersion" targeting parameter.
  static constexpr std::string_view STAVO_SDK_VERSION = "13.0.0";

  // The mediation SDK the native SDK reports as initialised.
  enum class SDK : std::int32_t { unknown = 0, helium = 1, gam = 2, admob = 3, chartboost = 4, applovin = 5 };
  // The engine server's environment.
  enum class QAPEnvironment : std::int32_t { staging = 0, production = 1 };
  // The default mediator the runner is told to use.
  enum class Mediator : std::int32_t { gam = 0, helium = 1, admob = 2, applovin = 3 };
  // The kind of a mediator context.
  enum class MediatorType : std::int32_t { unknown = -1, gam = 0, chartboost = 1, admob = 2, applovin = 3 };

  struct MediatorTypeExtensions {
    // The name under which the native SDK and the mediator dictionaries know the mediator: "helium" for
    // chartboost, the member's own name for the others, the decimal digits of a number outside the
    // enumeration.
    static std::string ToNativeMediatorString(MediatorType mediatorType);
  };
};

// The environment under its older, namespace-level name.
using QAPEnvironment = QADEConstants::QAPEnvironment;

constexpr std::string_view NameOf(QADEConstants::SDK sdk) {
  switch (sdk) {
    case QADEConstants::SDK::unknown:
      return "unknown";
    case QADEConstants::SDK::helium:
      return "helium";
    case QADEConstants::SDK::gam:
      return "gam";
    case QADEConstants::SDK::admob:
      return "admob";
    case QADEConstants::SDK::chartboost:
      return "chartboost";
    case QADEConstants::SDK::applovin:
      return "applovin";
  }
  return {};
}

// The member's own name; empty for a number outside the enumeration.
constexpr std::string_view NameOf(QADEConstants::MediatorType mediatorType) {
  switch (mediatorType) {
    case QADEConstants::MediatorType::unknown:
      return "unknown";
    case QADEConstants::MediatorType::gam:
      return "gam";
    case QADEConstants::MediatorType::chartboost:
      return "chartboost";
    case QADEConstants::MediatorType::admob:
      return "admob";
    case QADEConstants::MediatorType::applovin:
      return "applovin";
  }
  return {};
}

}  // namespace Qalvi::QADE

// The mediation SDK's names, as the native SDK's messages give them in any case.
template <>
struct sys::EnumNames<Qalvi::QADE::QADEConstants::SDK> {
  static constexpr bool defined = true;
  static constexpr std::string_view Name(Qalvi::QADE::QADEConstants::SDK sdk) { return Qalvi::QADE::NameOf(sdk); }
};

template <>
struct Qalvi::Core::Util::EnumValues<Qalvi::QADE::QADEConstants::SDK> {
  using SDK = Qalvi::QADE::QADEConstants::SDK;
  static constexpr std::array Values{SDK::unknown, SDK::helium, SDK::gam, SDK::admob, SDK::chartboost, SDK::applovin};
};
