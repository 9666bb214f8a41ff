#pragma once
// The services package's own records.

#include <array>
#include <cstdint>
#include <string_view>

namespace Qalvi::Qdk::Services::Common {

struct PackageInfo {
  static constexpr std::string_view PackageName = "Qalvi.Qdk.Services.Common";
  static constexpr std::string_view PackageVersion = "2024.2.0";
};

struct FeatureInfo {
  static constexpr std::string_view Id = "ServicesCommon";
  static constexpr std::string_view Name = "ServicesCommon";
  static constexpr std::string_view Description = "The ServicesCommon Feature";
  static constexpr std::string_view CategoryId = "";
  static constexpr std::int32_t Priority = 0;
  static constexpr bool IsVisible = false;
  static constexpr std::array<std::string_view, 1> FeatureDependencies{"Net"};
  static constexpr std::string_view CodeExampleUrl = "https://docs.qalvi.com/sdk/services-common";
};

}  // namespace Qalvi::Qdk::Services::Common
