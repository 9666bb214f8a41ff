#include "Source/Framework/Services/Analytics/SystemInfo/StavoSystemInfo.h"

#include "Engine/Core/MachineFacts.h"
#include "Engine/Core/SystemInfo.h"

namespace TovelGames::Framework::Services::Analytics {

std::string StavoSystemInfo::DeviceModel() const { return stavo::SystemInfo::deviceModel(); }

std::string StavoSystemInfo::OperatingSystem() const { return stavo::Machine::Facts()->operatingSystem; }

}  // namespace TovelGames::Framework::Services::Analytics
