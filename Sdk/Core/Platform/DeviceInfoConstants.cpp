#include "Sdk/Core/Platform/DeviceInfoConstants.h"

#include "Sdk/Core/Platform/DeviceInfoEnums.h"

namespace Qalvi::Core::Platform {

const std::string& DeviceInfoConstants::UnknownValue() {
  static const std::string text(sys::EnumNames<TriState>::Name(TriState::Unknown));
  return text;
}

}  // namespace Qalvi::Core::Platform
