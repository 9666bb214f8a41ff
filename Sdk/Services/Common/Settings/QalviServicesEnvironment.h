#pragma once

#include <cstdint>
#include <string_view>

#include "Base/TextForm.h"

namespace Qalvi::Qdk::Services::Common {

// The service gateway a base URL belongs to.
enum class QalviServicesEnvironment : std::int32_t { Production = 0, Staging = 1, Internal = 2, GlobalAccelerator = 3 };

}  // namespace Qalvi::Qdk::Services::Common

template <>
struct sys::EnumNames<Qalvi::Qdk::Services::Common::QalviServicesEnvironment> {
  static constexpr bool defined = true;
  static std::string_view Name(Qalvi::Qdk::Services::Common::QalviServicesEnvironment value);
};
