#pragma once
// The maker's iOS plug-in calls of the SKAdNetwork provider. Off iOS each is a stub that warns:
// support is reported, nothing is updated.

#include <cstdint>

namespace TovelGames::Framework::Services::Analytics::Attribution {

class IAppleSKANNative {
 public:
  virtual ~IAppleSKANNative() = default;
  virtual bool TRVN_AppleSKAN_IsSupported() = 0;
  virtual void TRVN_AppleSKAN_UpdateConversionValue(std::int32_t conversionValue) = 0;
  virtual void TRVN_AppleSKAN_RegisterAppForAdNetworkAttribution() = 0;
  virtual std::int32_t TRVN_TEST(std::int32_t value) = 0;
};

class AppleSKANNativeStub final : public IAppleSKANNative {
 public:
  bool TRVN_AppleSKAN_IsSupported() override;
  void TRVN_AppleSKAN_UpdateConversionValue(std::int32_t conversionValue) override;
  void TRVN_AppleSKAN_RegisterAppForAdNetworkAttribution() override;
  std::int32_t TRVN_TEST(std::int32_t value) override;
};

}  // namespace TovelGames::Framework::Services::Analytics::Attribution
