#pragma once
// Makes the device information: the platform's implementation, found by its full type name and
// initialised, and the cache decorator that callers read it through.

#include <memory>
#include <string>
#include <string_view>

#include "Sdk/Core/Platform/DeviceInfoBase.h"
#include "Sdk/Core/Platform/DeviceInfoCacheDecorator.h"

namespace Qalvi::Core::Platform {

class DeviceInfoBuilder {
 public:
  // The implementation this system runs on.
  static constexpr std::string_view PlatformDeviceInfoTypeName = "Qalvi.Core.Platform.DeviceInfoStavoAndroid";

  // The platform implementation with its Initialize called; an Initialize that throws is logged and the
  // instance is used as it is.
  std::shared_ptr<DeviceInfoBase> Build();

  // A new instance of the named implementation, or a new DeviceInfoDefault (with a warning) when the
  // program has no such type.
  static std::shared_ptr<DeviceInfoBase> ReflectPlatformDeviceInfo(const std::string& qualifiedTypeName);

  // The decorator, pre-filled, around `baseInstance`, or around Build() when it is null.
  std::shared_ptr<DeviceInfoCacheDecorator> BuildCaching(std::shared_ptr<DeviceInfoBase> baseInstance = nullptr);
};

}  // namespace Qalvi::Core::Platform
