#include "Sdk/Core/Release/FeatureCatalog.h"

namespace Qalvi::Core {

const std::vector<FeatureCategory>& FeatureCategories::Categories() {
  static const std::vector<FeatureCategory> categories = {
      {"", "Engines", "The Engines Feature Category", "", 100, "Header"},
      {"", "Compliance", "The Compliance Feature Category", "", 100, "Default"},
      {"", "Identities", "The Identities Feature Category", "", 90, "Default"},
      {"", "Authentication", "The Identities Authentication Feature Category", "Identities", 100, "Default"},
      {"Messaging", "Messaging & Notifications", "The Messaging & Notifications Feature Category", "", 80, "Default"},
      {"", "Social", "The Social Feature Category", "", 70, "Default"},
      {"", "Analytics", "The Analytics Feature Category", "", 60, "Default"},
      {"", "Payments", "The Payments Feature Category", "", 50, "Default"},
      {"AdMon", "Ad Monetization", "The Ad Monetization Feature Category", "", 40, "Default"},
      {"", "Other", "The Other Feature Category", "", 30, "Default"},
  };
  return categories;
}

const std::vector<FeatureProfile>& FeatureProfiles::Profiles() {
  static const std::vector<FeatureProfile> profiles = {
      {"", "Core Enabler", "The Core Enabler Feature Profile", {"Core", "Qdk"}, 0},
      {"",
       "Casual (General)",
       "The Casual/General Feature Profile",
       {"Core", "Qdk", "QLogger", "Json", "Net", "Platform", "Identity", "Compliance", "Analytics", "Payments", "AdMon",
        "Messaging", "Localization"},
       0},
      {"",
       "Casual (Casino)",
       "The Casual/Casino Feature Profile",
       {"Core", "Qdk", "Identity", "Compliance", "Analytics", "Payments", "Messaging"},
       0},
      {"", "Hypercasual", "The Hypercasual Feature Profile", {"Core", "Qdk", "Compliance", "AdMon"}, 0},
  };
  return profiles;
}

const std::vector<std::string>& FeatureInfo::FeatureDependencies() {
  static const std::vector<std::string> none;
  return none;
}

}  // namespace Qalvi::Core
