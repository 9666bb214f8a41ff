/*
 * Holds compile-time constants that describe two packages and a feature; the two PackageInfo
 * structs share a name and are told apart by namespace.
 */
#pragma once
// The net packages' own records.

#include <array>
#include <cstdint>
#include <string_view>

namespace Qalvi::Core::Net {

struct PackageInfo {
  static constexpr std::string_view PackageName = "Qalvi.Core.Net";
  static constexpr std::string_view PackageVersion = "2024.1.0";
};

struct FeatureInfo {
  static constexpr std::string_view Id = "Net";
  static constexpr std::string_view Name = "Net";
  static constexpr std::string_view Description = "The Net Feature";
  static constexpr std::string_view CategoryId = "";
  static constexpr std::int32_t Priority = 0;
  static constexpr bool IsVisible = false;
  // The array size is part of the type, so another dependency needs the 1 raised as well.
  static constexpr std::array<std::string_view, 1> FeatureDependencies{"Core"};
  static constexpr std::string_view CodeExampleUrl = "https://docs.qalvi.com/sdk/net";
};

}  // namespace Qalvi::Core::Net

namespace Qalvi::Core::Net::Stavo {

// A distinct type from Net::PackageInfo, which it hides inside this namespace.
struct PackageInfo {
  static constexpr std::string_view PackageName = "Qalvi.Core.Net.Stavo";
  static constexpr std::string_view PackageVersion = "2024.1.0";
};

}  // namespace Qalvi::Core::Net::Stavo
