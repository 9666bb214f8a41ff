#pragma once
// The storage volumes as the Java device class lists them: a JSON array of objects with
// "FreeSizeInBytes", "TotalSizeInBytes" and "IsExternal".

#include <string_view>
#include <vector>

#include "Sdk/Core/Platform/DeviceInfoRecords.h"

namespace Qalvi::Core::Platform::DeviceStorageInfoText {

// In array order; empty when the text is no JSON array. The sizes keep their JSON text ("Unknown" when
// missing or null); a volume is external only when "IsExternal" is a number above 0. Malformed JSON and
// an element that is no object raise.
std::vector<DeviceStorageInfo> Parse(std::string_view json);

}  // namespace Qalvi::Core::Platform::DeviceStorageInfoText
