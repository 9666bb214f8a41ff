#pragma once

#include <cstdint>
#include <string_view>

#include "Base/TextForm.h"

namespace Qalvi::Qdk::Services::Common {

// Why a JWT log-in failed: the JWT itself was refused (Invalid) or getting the session failed (Internal).
enum class ServiceClientJwtError : std::int32_t { Internal = 0, Invalid = 1 };

}  // namespace Qalvi::Qdk::Services::Common

template <>
struct sys::EnumNames<Qalvi::Qdk::Services::Common::ServiceClientJwtError> {
  static constexpr bool defined = true;
  static std::string_view Name(Qalvi::Qdk::Services::Common::ServiceClientJwtError value);
};
