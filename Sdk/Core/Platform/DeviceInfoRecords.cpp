/*
 * Fills the read-only device records. Since the fields are const, the member initialiser lists are
 * the only place where a constructor can set them; strings are taken by value and moved in, and no
 * argument is checked.
 */
#include "Sdk/Core/Platform/DeviceInfoRecords.h"

#include <utility>

#include "Sdk/Core/Platform/DeviceInfoConstants.h"

namespace Qalvi::Core::Platform {

// The counters keep their in-class zeros, so a zero here cannot be told from a measured zero; only
// the profile text differs.
MemoryUtilizationInfo::MemoryUtilizationInfo() : PerformanceProfile(DeviceInfoConstants::UnknownValue()) {}

// Thirteen parameters share one type, so swapped arguments still compile. The profile text is the
// eighth, between the profiler and gfx figures.
MemoryUtilizationInfo::MemoryUtilizationInfo(std::int64_t videoUsedMemory, std::int64_t videoReservedMemory,
                                             std::int64_t totalUsedMemory, std::int64_t totalReservedMemory,
                                             std::int64_t systemUsedMemory, std::int64_t profilerUsedMemory,
                                             std::int64_t profilerReservedMemory, std::string performanceProfile,
                                             std::int64_t gfxUsedMemory, std::int64_t gfxReservedMemory,
                                             std::int64_t gcUsedMemory, std::int64_t gcReservedMemory,
                                             std::int64_t audioUsedMemory, std::int64_t audioReservedMemory)
    : VideoUsedMemory(videoUsedMemory),
      VideoReservedMemory(videoReservedMemory),
      TotalUsedMemory(totalUsedMemory),
      TotalReservedMemory(totalReservedMemory),
      SystemUsedMemory(systemUsedMemory),
      ProfilerUsedMemory(profilerUsedMemory),
      ProfilerReservedMemory(profilerReservedMemory),
      PerformanceProfile(std::move(performanceProfile)),
      GfxUsedMemory(gfxUsedMemory),
      GfxReservedMemory(gfxReservedMemory),
      GCUsedMemory(gcUsedMemory),
      GCReservedMemory(gcReservedMemory),
      AudioUsedMemory(audioUsedMemory),
      AudioReservedMemory(audioReservedMemory) {}

// Name comes before type in the parameters but after it in the class; members are initialised in
// class order, which the list follows.
PhysicalMemoryInfo::PhysicalMemoryInfo(std::string ramManufacturerName, std::string ramName, MemoryType ramType,
                                       std::int64_t ramSize, std::int64_t ramSpeed)
    : RamManufacturerName(std::move(ramManufacturerName)),
      RamType(ramType),
      RamName(std::move(ramName)),
      RamSize(ramSize),
      RamSpeed(ramSpeed) {}

// The sizes are stored as given, without parsing, so a non-numeric text is kept too.
DeviceStorageInfo::DeviceStorageInfo(std::string remainingSizeInBytes, std::string totalSizeInBytes,
                                     bool isExternalStorage)
    : RemainingSizeInBytes(std::move(remainingSizeInBytes)),
      TotalSizeInBytes(std::move(totalSizeInBytes)),
      IsExternalStorage(isExternalStorage) {}

// The enumeration is written with its full name because the member of the same name hides it in
// this scope.
DeviceControllerInfo::DeviceControllerInfo(Qalvi::Core::Platform::DeviceControllerType deviceControllerType,
                                           std::string deviceControllerName, std::string apiMethod)
    : DeviceControllerType(deviceControllerType),
      DeviceControllerName(std::move(deviceControllerName)),
      ApiMethod(std::move(apiMethod)) {}

}  // namespace Qalvi::Core::Platform
