/*
 * Defines the device-fact enumerations with a fixed 32-bit signed base, the bit operators for the
 * one flag set, and the EnumNames specialisations that link the other enumerations to their texts.
 * The numbers are written out, so reordering members does not change them, while renumbering one
 * changes every value already cast or stored. The specialisations have to be visible before code
 * first uses EnumNames for these types, which is why they stand beside the enumerations.
 */
#pragma once
// The enumerations of device facts. The NoValue members are what an implementation answers when it
// cannot tell; the cache decorator turns them into the matching Unknown member.

#include <cstdint>
#include <string_view>

#include "Base/TextForm.h"

namespace Qalvi::Core::Platform {

// Zero is False here, so a value-initialised TriState reads as a definite no; code that means "not
// known" has to say Unknown.
enum class TriState : std::int32_t { False = 0, True = 1, Unknown = 2 };

// Here zero is Unknown and NoValue comes last, unlike the enumerations below that put NoValue at
// -1.
enum class FormFactor : std::int32_t { Unknown = 0, Tablet = 1, Phone = 2, Desktop = 3, NoValue = 4 };

// The package's own platform family, unrelated to the framework's enumeration of the same name.
enum class Platform : std::int32_t {
  // Zero is a real platform, so a value-initialised Platform reads as iOS and not as Unknown.
  iOS = 0,
  Android = 1,
  Amazon = 2,
  Windows = 3,
  macOS = 4,
  Web = 5,
  Editor = 6,
  Unknown = 7,
  NoValue = 8
};

// Zero is Unknown and -1 is NoValue, so a check for a known mode has to exclude both, for example
// by testing for a value above 0.
enum class PowerMode : std::int32_t { NoValue = -1, Unknown = 0, PowerSaver = 1, Balanced = 2, HighPerformance = 3 };

enum class BatteryChargingStatus : std::int32_t { NoValue = -1, Unknown = 0, Charging = 1, Discharging = 2 };

enum class GPUArchitecture : std::int32_t {
  NoValue = -1,
  Unknown = 0,
  CGA = 1,
  EGA = 2,
  VGA = 3,
  SVGA = 4,
  MDA = 5,
  HGC = 6,
  MCGA = 7,
  A8514 = 8,
  XGA = 9,
  LinearFrameBuffer = 10,
  PC98 = 11
};

enum class GPUMemoryType : std::int32_t {
  NoValue = -1,
  Unknown = 0,
  VRAM = 1,
  DRAM = 2,
  SRAM = 3,
  WRAM = 4,
  EDORAM = 5,
  BurstSynchronousDRAM = 6,
  PipelinedBurstSRAM = 7,
  CDRAM = 8,
  RAM3D = 9,
  SDRAM = 10,
  SGRAM = 11
};

// There is no NoValue member here, and 23 is unassigned, so a loop from 0 to 26 meets one number
// without a name.
enum class MemoryType : std::int32_t {
  Unknown = 0,
  Other = 1,
  DRAM = 2,
  SynchronousDRAM = 3,
  CacheDRAM = 4,
  EDO = 5,
  EDRAM = 6,
  VRAM = 7,
  SRAM = 8,
  RAM = 9,
  ROM = 10,
  Flash = 11,
  EEPROM = 12,
  FEPROM = 13,
  EPROM = 14,
  CDRAM = 15,
  RAM3D = 16,
  SDRAM = 17,
  SGRAM = 18,
  RDRAM = 19,
  DDR = 20,
  DDR2 = 21,
  DDR2FBDIMM = 22,
  DDR3 = 24,
  FBD2 = 25,
  DDR4 = 26
};

// Zero is no member, so a value-initialised ThermalState has no name. The last digit keeps equal
// states of different platforms apart, as in iOSFair (202) and MacOSFair (203).
enum class ThermalState : std::int32_t {
  Unknown = -200,
  Other = -100,
  NoValue = -1,
  AndroidNone = 101,
  AndroidLight = 201,
  AndroidModerate = 301,
  AndroidSevere = 601,
  AndroidCritical = 800,
  AndroidEmergency = 901,
  AndroidShutdown = 1001,
  iOSNominal = 102,
  iOSFair = 202,
  iOSSerious = 602,
  iOSCritical = 802,
  MacOSNominal = 103,
  MacOSFair = 203,
  MacOSSerious = 603,
  MacOSCritical = 803,
  WindowsSafe = 104,
  WindowsWarning = 404,
  WindowsCritical = 804,
  WindowsNonRecoverable = 1004
};

enum class DeviceControllerType : std::int32_t { Unknown = 0, Touch = 1, Mouse = 2, Keyboard = 3, GameController = 4 };

// Flags; the bit of value 1 is not used.
enum class MemoryUtilizationCounters : std::int32_t {
  None = 0,
  // In two's complement -1 has all 32 bits set, so All & x gives x for every counter, including
  // bits not named here.
  All = -1,
  VideoUsedMemory = 2,
  VideoReservedMemory = 4,
  TotalReservedMemory = 8,
  TotalUsedMemory = 16,
  ProfilerUsedMemory = 32,
  ProfilerReservedMemory = 64,
  GxfUsedMemory = 128,
  GxfReservedMemory = 256,
  GcUsedMemory = 512,
  GcfReservedMemory = 1024,
  AudioUsedMemory = 2048,
  AudioReservedMemory = 4096,
  SystemUsedMemory = 8192
};

// A scoped enumeration has no built-in bit operators. A combination need not be a named member:
// VideoUsedMemory | TotalUsedMemory is 2 | 16, which is 18.
constexpr MemoryUtilizationCounters operator|(MemoryUtilizationCounters a, MemoryUtilizationCounters b) {
  return static_cast<MemoryUtilizationCounters>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
// To test a flag, compare the result with None, as it does not convert to bool: 18 & 16 leaves 16,
// while 18 & 4 leaves 0.
constexpr MemoryUtilizationCounters operator&(MemoryUtilizationCounters a, MemoryUtilizationCounters b) {
  return static_cast<MemoryUtilizationCounters>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

}  // namespace Qalvi::Core::Platform

// Member names for the text forms.
template <>
struct sys::EnumNames<Qalvi::Core::Platform::TriState> {
  // Marks the enumeration as having texts; the lookup itself is only declared here, so changing a
  // table recompiles one source file.
  static constexpr bool defined = true;
  static std::string_view Name(Qalvi::Core::Platform::TriState value);
};
template <>
struct sys::EnumNames<Qalvi::Core::Platform::FormFactor> {
  static constexpr bool defined = true;
  static std::string_view Name(Qalvi::Core::Platform::FormFactor value);
};
template <>
struct sys::EnumNames<Qalvi::Core::Platform::Platform> {
  static constexpr bool defined = true;
  static std::string_view Name(Qalvi::Core::Platform::Platform value);
};
template <>
struct sys::EnumNames<Qalvi::Core::Platform::PowerMode> {
  static constexpr bool defined = true;
  static std::string_view Name(Qalvi::Core::Platform::PowerMode value);
};
template <>
struct sys::EnumNames<Qalvi::Core::Platform::BatteryChargingStatus> {
  static constexpr bool defined = true;
  static std::string_view Name(Qalvi::Core::Platform::BatteryChargingStatus value);
};
template <>
struct sys::EnumNames<Qalvi::Core::Platform::GPUArchitecture> {
  static constexpr bool defined = true;
  static std::string_view Name(Qalvi::Core::Platform::GPUArchitecture value);
};
template <>
struct sys::EnumNames<Qalvi::Core::Platform::GPUMemoryType> {
  static constexpr bool defined = true;
  static std::string_view Name(Qalvi::Core::Platform::GPUMemoryType value);
};
template <>
struct sys::EnumNames<Qalvi::Core::Platform::MemoryType> {
  static constexpr bool defined = true;
  static std::string_view Name(Qalvi::Core::Platform::MemoryType value);
};
template <>
struct sys::EnumNames<Qalvi::Core::Platform::ThermalState> {
  static constexpr bool defined = true;
  static std::string_view Name(Qalvi::Core::Platform::ThermalState value);
};
template <>
struct sys::EnumNames<Qalvi::Core::Platform::DeviceControllerType> {
  static constexpr bool defined = true;
  static std::string_view Name(Qalvi::Core::Platform::DeviceControllerType value);
};
