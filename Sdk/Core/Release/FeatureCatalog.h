#pragma once
// The read-only catalog of the SDK's feature categories and feature profiles, and the core package's
// own feature description.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Qalvi::Core {

class FeatureCategory {
 public:
  FeatureCategory(std::string id, std::string name, std::string description, std::string parentCategoryId,
                  std::int32_t priority, std::string displaySection)
      : Id(std::move(id)),
        Name(std::move(name)),
        Description(std::move(description)),
        ParentCategoryId(std::move(parentCategoryId)),
        Priority(priority),
        DisplaySection(std::move(displaySection)) {}

  const std::string Id;
  const std::string Name;
  const std::string Description;
  const std::string ParentCategoryId;
  const std::int32_t Priority;
  const std::string DisplaySection;
};

class FeatureProfile {
 public:
  FeatureProfile(std::string id, std::string name, std::string description, std::vector<std::string> features,
                 std::int32_t priority)
      : Id(std::move(id)),
        Name(std::move(name)),
        Description(std::move(description)),
        Features(std::move(features)),
        Priority(priority) {}

  const std::string Id;
  const std::string Name;
  const std::string Description;
  // Feature ids.
  const std::vector<std::string> Features;
  const std::int32_t Priority;
};

struct FeatureCategories {
  static const std::vector<FeatureCategory>& Categories();
};

struct FeatureProfiles {
  static const std::vector<FeatureProfile>& Profiles();
};

// The core package's feature.
struct FeatureInfo {
  static constexpr std::string_view Id = "Core";
  static constexpr std::string_view Name = "Core";
  static constexpr std::string_view Description = "The Core Feature";
  static constexpr std::string_view CategoryId = "";
  static constexpr std::int32_t Priority = 0;
  static constexpr bool IsVisible = false;
  static constexpr std::string_view CodeExampleUrl = "";
  static const std::vector<std::string>& FeatureDependencies();
};

}  // namespace Qalvi::Core
