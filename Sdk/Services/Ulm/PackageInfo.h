/*
 * Compile-time constants that identify the package and describe its feature; both structs hold
 * only static members, so they are read without creating an object.
 */
#pragma once
// The ULM package's own records.

#include <array>
#include <cstdint>
#include <string_view>

namespace Qalvi::Qdk::Services::ULM {

struct PackageInfo {
  static constexpr std::string_view PackageName = "Qalvi.Qdk.Services.ULM";
  static constexpr std::string_view PackageVersion = "2024.1.0";
};

struct FeatureInfo {
  static constexpr std::string_view Id = "AnalyticsULM";
  static constexpr std::string_view Name = "ULM";
  static constexpr std::string_view Description = "The ULM Analytics Feature";
  static constexpr std::string_view CategoryId = "Analytics";
  static constexpr std::int32_t Priority = 80;
  static constexpr bool IsVisible = true;
  // The array size is part of the type, so adding a dependency means raising the 1 as well.
  static constexpr std::array<std::string_view, 1> FeatureDependencies{"ServicesCommon"};
  static constexpr std::string_view CodeExampleUrl = "https://docs.qalvi.com/sdk/ulm";
};

}  // namespace Qalvi::Qdk::Services::ULM
