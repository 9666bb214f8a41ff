#pragma once

#include <cstdint>
#include <string_view>

namespace Qalvi::QADE {

struct QADEConstants {
  enum class SDK : std::int32_t { unknown = 0, helium = 1, gam = 2, admob = 3, chartboost = 4, applovin = 5 };
  enum class Mediator : std::int32_t { gam = 0, helium = 1, admob = 2, applovin = 3 };
  // The kind of a mediator context.
  enum class MediatorType : std::int32_t { unknown = -1, gam = 0, chartboost = 1, admob = 2, applovin = 3 };
};

enum class QAPEnvironment : std::int32_t { staging = 0, production = 1 };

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
