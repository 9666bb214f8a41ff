#include "Sdk/Core/Platform/DeviceInfoBuilder.h"

#include <exception>
#include <utility>

#include "Sdk/Core/Platform/DeviceInfoDefault.h"
#include "Sdk/Core/QLogger/Log.h"
#include "Sdk/Core/Reflection/ReflectionHelper.h"

namespace Qalvi::Core::Platform {

std::shared_ptr<DeviceInfoBase> DeviceInfoBuilder::Build() {
  auto instance = ReflectPlatformDeviceInfo(std::string(PlatformDeviceInfoTypeName));
  try {
    instance->Initialize();
  } catch (...) {
    QLogger::Log<DeviceInfoBuilder>::Error(std::current_exception(), "DeviceInfoBuilder.Initialize error");
  }
  return instance;
}

std::shared_ptr<DeviceInfoBase> DeviceInfoBuilder::ReflectPlatformDeviceInfo(const std::string& qualifiedTypeName) {
  std::shared_ptr<DeviceInfoBase> instance;
  if (Util::ReflectionHelper::TryResolve(qualifiedTypeName, instance)) return instance;
  QLogger::Log<DeviceInfoBuilder>::Warn("Attempt to reflect {0} failed.  Returning DeviceInfoDefault.",
                                        qualifiedTypeName);
  return std::make_shared<DeviceInfoDefault>();
}

std::shared_ptr<DeviceInfoCacheDecorator> DeviceInfoBuilder::BuildCaching(
    std::shared_ptr<DeviceInfoBase> baseInstance) {
  if (!baseInstance) baseInstance = Build();
  return std::make_shared<DeviceInfoCacheDecorator>(std::move(baseInstance), true);
}

}  // namespace Qalvi::Core::Platform
