/*
 * Registers a factory that hands the container a caching device information object from the
 * builder. The factory is a function-local static, built on first use and shared afterwards.
 */
#include "Sdk/Core/Platform/QdkDependencyCorePlatform.h"

#include "Sdk/Core/Platform/DeviceInfoBuilder.h"

namespace Qalvi::Core::Platform {
namespace {

const Util::Qdk::Factory<DeviceInfoBase>& DeviceInfoFactory() {
  static const Util::Qdk::Factory<DeviceInfoBase> factory = [](const Util::Qdk::Initializer&) {
    return std::shared_ptr<DeviceInfoBase>(DeviceInfoBuilder().BuildCaching());
  };
  return factory;
}

}  // namespace

void QdkDependencyCorePlatform::Init(Util::Qdk::Builder& builder) {
  builder.SetFactory<DeviceInfoBase>(DeviceInfoFactory());
}

}  // namespace Qalvi::Core::Platform
