#include "Sdk/Ads/Stavo/StavoQadeBindings.h"

#include "Sdk/Ads/Engine/DeviceInfo.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeInterface.h"

namespace Qalvi::QADE {

void StavoQadeBindings::Install() { DeviceInfo::InstallNativeDeviceInfoReader(&StavoQadeNativeInterface::GetDeviceInfo); }

}  // namespace Qalvi::QADE
