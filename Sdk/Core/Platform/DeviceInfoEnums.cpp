/*
 * Turns device-fact enum values into their member names for text output. The EnumNames
 * specialisations each pass a literal table of their own enumeration to one shared lookup, which
 * scans it and returns the matching text or an empty view. No state is kept between calls, and the
 * returned views point at string literals, so a caller may hold them as long as it likes. A member
 * added to an enumeration in the header also needs a row in its table here; the compiler does not
 * ask for one, and without it the member has no text.
 */
#include "Sdk/Core/Platform/DeviceInfoEnums.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

using namespace Qalvi::Core::Platform;

// An initializer_list does not own its rows: the array behind it lasts only until the full
// expression that made it ends. That is long enough for a table written directly in a call to
// NameIn, but a table kept in a variable or returned from a function needs more care.
template <class E>
using NameTable = std::initializer_list<std::pair<E, std::string_view>>;

// Empty for a value that is no member, which then prints as its number.
template <class E>
std::string_view NameIn(NameTable<E> table, E value) {
  // The scan is linear and stops at the first match, so row order does not affect the result as
  // long as no value appears twice. The iterators of an initializer_list are plain pointers, which
  // is why the result can be held as a pointer.
  const auto* entry =
      std::find_if(table.begin(), table.end(), [value](const auto& item) { return item.first == value; });
  // The end pointer must be ruled out before it is dereferenced. The view that is returned is a
  // copy of the row's pointer and length, so it stays valid after the table is gone because the
  // characters belong to a literal.
  return entry == table.end() ? std::string_view() : entry->second;
}

}  // namespace

// The using-directive in the unnamed namespace also reaches these definitions, so enumeration
// names can stand unqualified here. A number cast to TriState that is outside 0 to 2, such as 3,
// matches no row and yields an empty view.
std::string_view sys::EnumNames<TriState>::Name(TriState value) {
  return NameIn<TriState>({{TriState::False, "False"}, {TriState::True, "True"}, {TriState::Unknown, "Unknown"}},
                          value);
}

// NoValue has a row of its own and is not folded into Unknown: value 4 gives "NoValue" and value 0
// gives "Unknown".
std::string_view sys::EnumNames<FormFactor>::Name(FormFactor value) {
  return NameIn<FormFactor>({{FormFactor::Unknown, "Unknown"},
                             {FormFactor::Tablet, "Tablet"},
                             {FormFactor::Phone, "Phone"},
                             {FormFactor::Desktop, "Desktop"},
                             {FormFactor::NoValue, "NoValue"}},
                            value);
}

// The unqualified name means the enumeration, not the namespace that encloses it, because the
// using-directive brings in the members of that namespace. The texts keep the members' exact
// casing, such as "iOS" and "macOS", which matters to anything that compares them.
std::string_view sys::EnumNames<Platform>::Name(Platform value) {
  return NameIn<Platform>({{Platform::iOS, "iOS"},
                           {Platform::Android, "Android"},
                           {Platform::Amazon, "Amazon"},
                           {Platform::Windows, "Windows"},
                           {Platform::macOS, "macOS"},
                           {Platform::Web, "Web"},
                           {Platform::Editor, "Editor"},
                           {Platform::Unknown, "Unknown"},
                           {Platform::NoValue, "NoValue"}},
                          value);
}

// The negative member is found like the others, since the lookup compares values and does not use
// them as an index: -1 gives "NoValue" and 0 gives "Unknown".
std::string_view sys::EnumNames<PowerMode>::Name(PowerMode value) {
  return NameIn<PowerMode>({{PowerMode::NoValue, "NoValue"},
                            {PowerMode::Unknown, "Unknown"},
                            {PowerMode::PowerSaver, "PowerSaver"},
                            {PowerMode::Balanced, "Balanced"},
                            {PowerMode::HighPerformance, "HighPerformance"}},
                           value);
}

// Charging (1) and Discharging (2) are the only known states with a text; a value such as 3 finds
// no row and comes back empty.
std::string_view sys::EnumNames<BatteryChargingStatus>::Name(BatteryChargingStatus value) {
  return NameIn<BatteryChargingStatus>({{BatteryChargingStatus::NoValue, "NoValue"},
                                        {BatteryChargingStatus::Unknown, "Unknown"},
                                        {BatteryChargingStatus::Charging, "Charging"},
                                        {BatteryChargingStatus::Discharging, "Discharging"}},
                                       value);
}

// Texts repeat the identifiers letter for letter, so A8514 prints with its leading letter. The
// table covers -1 to 11 without a gap.
std::string_view sys::EnumNames<GPUArchitecture>::Name(GPUArchitecture value) {
  return NameIn<GPUArchitecture>({{GPUArchitecture::NoValue, "NoValue"},
                                  {GPUArchitecture::Unknown, "Unknown"},
                                  {GPUArchitecture::CGA, "CGA"},
                                  {GPUArchitecture::EGA, "EGA"},
                                  {GPUArchitecture::VGA, "VGA"},
                                  {GPUArchitecture::SVGA, "SVGA"},
                                  {GPUArchitecture::MDA, "MDA"},
                                  {GPUArchitecture::HGC, "HGC"},
                                  {GPUArchitecture::MCGA, "MCGA"},
                                  {GPUArchitecture::A8514, "A8514"},
                                  {GPUArchitecture::XGA, "XGA"},
                                  {GPUArchitecture::LinearFrameBuffer, "LinearFrameBuffer"},
                                  {GPUArchitecture::PC98, "PC98"}},
                                 value);
}

// Several texts here, among them "VRAM", "SRAM" and "SDRAM", also occur in the MemoryType table
// under other numbers. VRAM is 1 here and 7 there, so a text alone does not tell which enumeration
// it came from.
std::string_view sys::EnumNames<GPUMemoryType>::Name(GPUMemoryType value) {
  return NameIn<GPUMemoryType>({{GPUMemoryType::NoValue, "NoValue"},
                                {GPUMemoryType::Unknown, "Unknown"},
                                {GPUMemoryType::VRAM, "VRAM"},
                                {GPUMemoryType::DRAM, "DRAM"},
                                {GPUMemoryType::SRAM, "SRAM"},
                                {GPUMemoryType::WRAM, "WRAM"},
                                {GPUMemoryType::EDORAM, "EDORAM"},
                                {GPUMemoryType::BurstSynchronousDRAM, "BurstSynchronousDRAM"},
                                {GPUMemoryType::PipelinedBurstSRAM, "PipelinedBurstSRAM"},
                                {GPUMemoryType::CDRAM, "CDRAM"},
                                {GPUMemoryType::RAM3D, "RAM3D"},
                                {GPUMemoryType::SDRAM, "SDRAM"},
                                {GPUMemoryType::SGRAM, "SGRAM"}},
                               value);
}

// The numbering has a hole: 22 gives "DDR2FBDIMM", 24 gives "DDR3", and 23 runs through the whole
// table to an empty view. SynchronousDRAM (3) and SDRAM (17) are separate members with separate
// texts, so neither may stand in for the other.
std::string_view sys::EnumNames<MemoryType>::Name(MemoryType value) {
  return NameIn<MemoryType>({{MemoryType::Unknown, "Unknown"},
                             {MemoryType::Other, "Other"},
                             {MemoryType::DRAM, "DRAM"},
                             {MemoryType::SynchronousDRAM, "SynchronousDRAM"},
                             {MemoryType::CacheDRAM, "CacheDRAM"},
                             {MemoryType::EDO, "EDO"},
                             {MemoryType::EDRAM, "EDRAM"},
                             {MemoryType::VRAM, "VRAM"},
                             {MemoryType::SRAM, "SRAM"},
                             {MemoryType::RAM, "RAM"},
                             {MemoryType::ROM, "ROM"},
                             {MemoryType::Flash, "Flash"},
                             {MemoryType::EEPROM, "EEPROM"},
                             {MemoryType::FEPROM, "FEPROM"},
                             {MemoryType::EPROM, "EPROM"},
                             {MemoryType::CDRAM, "CDRAM"},
                             {MemoryType::RAM3D, "RAM3D"},
                             {MemoryType::SDRAM, "SDRAM"},
                             {MemoryType::SGRAM, "SGRAM"},
                             {MemoryType::RDRAM, "RDRAM"},
                             {MemoryType::DDR, "DDR"},
                             {MemoryType::DDR2, "DDR2"},
                             {MemoryType::DDR2FBDIMM, "DDR2FBDIMM"},
                             {MemoryType::DDR3, "DDR3"},
                             {MemoryType::FBD2, "FBD2"},
                             {MemoryType::DDR4, "DDR4"}},
                            value);
}

// The values are sparse and partly negative, from -200 to 1004, so a search by value fits where an
// array index would not. The platform prefix stays in the text, which keeps iOSCritical (802) and
// MacOSCritical (803) apart in output.
std::string_view sys::EnumNames<ThermalState>::Name(ThermalState value) {
  return NameIn<ThermalState>({{ThermalState::Unknown, "Unknown"},
                               {ThermalState::Other, "Other"},
                               {ThermalState::NoValue, "NoValue"},
                               {ThermalState::AndroidNone, "AndroidNone"},
                               {ThermalState::AndroidLight, "AndroidLight"},
                               {ThermalState::AndroidModerate, "AndroidModerate"},
                               {ThermalState::AndroidSevere, "AndroidSevere"},
                               {ThermalState::AndroidCritical, "AndroidCritical"},
                               {ThermalState::AndroidEmergency, "AndroidEmergency"},
                               {ThermalState::AndroidShutdown, "AndroidShutdown"},
                               {ThermalState::iOSNominal, "iOSNominal"},
                               {ThermalState::iOSFair, "iOSFair"},
                               {ThermalState::iOSSerious, "iOSSerious"},
                               {ThermalState::iOSCritical, "iOSCritical"},
                               {ThermalState::MacOSNominal, "MacOSNominal"},
                               {ThermalState::MacOSFair, "MacOSFair"},
                               {ThermalState::MacOSSerious, "MacOSSerious"},
                               {ThermalState::MacOSCritical, "MacOSCritical"},
                               {ThermalState::WindowsSafe, "WindowsSafe"},
                               {ThermalState::WindowsWarning, "WindowsWarning"},
                               {ThermalState::WindowsCritical, "WindowsCritical"},
                               {ThermalState::WindowsNonRecoverable, "WindowsNonRecoverable"}},
                              value);
}

// Unknown is the only fallback row, as this enumeration has no NoValue member.
std::string_view sys::EnumNames<DeviceControllerType>::Name(DeviceControllerType value) {
  return NameIn<DeviceControllerType>({{DeviceControllerType::Unknown, "Unknown"},
                                       {DeviceControllerType::Touch, "Touch"},
                                       {DeviceControllerType::Mouse, "Mouse"},
                                       {DeviceControllerType::Keyboard, "Keyboard"},
                                       {DeviceControllerType::GameController, "GameController"}},
                                      value);
}
