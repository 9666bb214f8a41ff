/*
 * Holds device facts as small value types with public const fields. Such records can be copied but
 * not assigned, so changing one means building a new one, and containers can add them but not sort
 * or overwrite them in place. Moving a record copies its strings, because a const string cannot be
 * moved from.
 */
#pragma once
// The value records of device facts: set by their constructors, read-only afterwards.

#include <cstdint>
#include <string>

#include "Sdk/Core/Platform/DeviceInfoEnums.h"

namespace Qalvi::Core::Platform {

// The package's own size record, in pixels or inches as the fact says.
class Size {
 public:
  // A default Size is 0 by 0, which differs from an empty optional<Size>, the form that says there
  // is no size at all.
  Size() = default;
  Size(float width, float height) : Width(width), Height(height) {}

  const float Width = 0;
  const float Height = 0;
};

class Rect {
 public:
  // Gives a zero rectangle at the origin; negative widths or heights passed to the other
  // constructor are kept as they are.
  Rect() = default;
  Rect(float x, float y, float width, float height) : X(x), Y(y), Width(width), Height(height) {}

  const float X = 0;
  const float Y = 0;
  const float Width = 0;
  const float Height = 0;
};

// Megabytes, and the name of the profiler that measured them.
class MemoryUtilizationInfo {
 public:
  MemoryUtilizationInfo();
  MemoryUtilizationInfo(std::int64_t videoUsedMemory, std::int64_t videoReservedMemory, std::int64_t totalUsedMemory,
                        std::int64_t totalReservedMemory, std::int64_t systemUsedMemory,
                        std::int64_t profilerUsedMemory, std::int64_t profilerReservedMemory,
                        std::string performanceProfile, std::int64_t gfxUsedMemory, std::int64_t gfxReservedMemory,
                        std::int64_t gcUsedMemory, std::int64_t gcReservedMemory, std::int64_t audioUsedMemory,
                        std::int64_t audioReservedMemory);

  // The zeros apply only with the default constructor; the long one overrides them all.
  const std::int64_t VideoUsedMemory = 0;
  const std::int64_t VideoReservedMemory = 0;
  const std::int64_t TotalUsedMemory = 0;
  const std::int64_t TotalReservedMemory = 0;
  const std::int64_t SystemUsedMemory = 0;
  const std::int64_t ProfilerUsedMemory = 0;
  const std::int64_t ProfilerReservedMemory = 0;
  const std::string PerformanceProfile;
  const std::int64_t GfxUsedMemory = 0;
  const std::int64_t GfxReservedMemory = 0;
  const std::int64_t GCUsedMemory = 0;
  const std::int64_t GCReservedMemory = 0;
  const std::int64_t AudioUsedMemory = 0;
  const std::int64_t AudioReservedMemory = 0;
};

class PhysicalMemoryInfo {
 public:
  // Declaring this constructor removes the default one, so RamType never starts out unset.
  PhysicalMemoryInfo(std::string ramManufacturerName, std::string ramName, MemoryType ramType, std::int64_t ramSize,
                     std::int64_t ramSpeed);

  const std::string RamManufacturerName;
  const MemoryType RamType;
  const std::string RamName;
  const std::int64_t RamSize;
  const std::int64_t RamSpeed;
};

// The sizes are decimal byte counts, or "Unknown".
class DeviceStorageInfo {
 public:
  DeviceStorageInfo(std::string remainingSizeInBytes, std::string totalSizeInBytes, bool isExternalStorage);

  const std::string RemainingSizeInBytes;
  const std::string TotalSizeInBytes;
  // Has no in-class default, so the constructor must supply it.
  const bool IsExternalStorage;
};

class DeviceControllerInfo {
 public:
  // `apiMethod` is one of the DeviceInfoApiMethod texts.
  DeviceControllerInfo(Qalvi::Core::Platform::DeviceControllerType deviceControllerType,
                       std::string deviceControllerName, std::string apiMethod);

  // The full qualification is required: the member takes the name of its own type, and the short
  // name would change meaning within the class.
  const Qalvi::Core::Platform::DeviceControllerType DeviceControllerType;
  const std::string DeviceControllerName;
  const std::string ApiMethod;
};

}  // namespace Qalvi::Core::Platform
