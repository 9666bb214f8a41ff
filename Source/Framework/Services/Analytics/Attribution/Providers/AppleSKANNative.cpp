/*
 * Stands in for the plug-in by logging a warning per call and giving fixed answers, without
 * keeping any state.
 */
#include "Source/Framework/Services/Analytics/Attribution/Providers/AppleSKANNative.h"

#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Services::Analytics::Attribution {
namespace {

Core::Logging::Logger& logger() { return Core::Logging::Logger::Factory::Create<AppleSKANNativeStub>(); }

}  // namespace

bool AppleSKANNativeStub::TRVN_AppleSKAN_IsSupported() {
  logger().Warn("[TRVN_AppleSKAN_IsSupported] Native call cannot be executed besides an actual iOS device.");
  // Reporting support lets the provider's IsActive pass, so its registration, record and funnel
  // events still run with the stub.
  return true;
}

void AppleSKANNativeStub::TRVN_AppleSKAN_UpdateConversionValue(std::int32_t) {
  // The value is dropped here, yet the provider still records it as current and refuses lower ones
  // afterwards.
  logger().Warn("[TRVN_AppleSKAN_UpdateConversionValue] Native call cannot be executed besides an actual iOS device.");
}

void AppleSKANNativeStub::TRVN_AppleSKAN_RegisterAppForAdNetworkAttribution() {
  logger().Warn(
      "[TRVN_AppleSKAN_RegisterAppForAdNetworkAttribution] Native call cannot be executed besides an actual iOS "
      "device.");
}

std::int32_t AppleSKANNativeStub::TRVN_TEST(std::int32_t) {
  logger().Warn("[TRVN_AppleSKAN_IsSupported] Native call cannot be executed besides an actual iOS device.");
  return 0;
}

}  // namespace TovelGames::Framework::Services::Analytics::Attribution
