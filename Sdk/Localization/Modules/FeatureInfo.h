#pragma once
// How the localisation library describes itself to the parent company's package registry.

#include <array>
#include <optional>
#include <string_view>

namespace Qalvi::Content::QLocalization {

struct FeatureInfo {
  static constexpr std::string_view Id = "OtherLocalization";
  static constexpr std::string_view Name = "Localization";
  static constexpr std::string_view Description = "The Localization Other Feature";
  static constexpr std::string_view CategoryId = "Other";
  static constexpr std::array<std::string_view, 1> FeatureDependencies = {"Net"};
  static constexpr int Priority = 100;
  static constexpr bool IsVisible = true;
  // No example code is published for this system.
  static constexpr std::optional<std::string_view> CodeExampleUrl = std::nullopt;
};

}  // namespace Qalvi::Content::QLocalization
