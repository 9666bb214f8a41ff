#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Base/Object.h"
#include "Base/TypeRegistry.h"
#include "Sdk/Core/Release/FeatureCatalog.h"
#include "Sdk/Core/Release/PackageDataManager.h"
#include "Sdk/Core/Release/QdkReleaseInfo.h"

namespace {

using Qalvi::Core::CodeModule;
using Qalvi::Core::FeatureCategories;
using Qalvi::Core::FeatureProfiles;
using Qalvi::Core::PackageDataManager;
using Qalvi::Core::QdkReleaseInfo;
using ::testing::IsEmpty;

class ReleaseInfoTest : public ::testing::Test {
 protected:
  void Describe(const std::string& className, const std::string& packageVersion,
                const std::string& releaseVersion = {}) {
    registry_.RegisterStaticOperation<sys::Object()>(className, "get_PackageVersion",
                                                     [packageVersion] { return sys::Object(packageVersion); });
    if (releaseVersion.empty()) return;
    registry_.RegisterStaticOperation<sys::Object()>(className, "get_ReleaseVersion",
                                                     [releaseVersion] { return sys::Object(releaseVersion); });
  }

  std::vector<std::string> PackageIds(const Qalvi::Core::ReleaseInfo& info) const {
    std::vector<std::string> ids;
    for (const auto& package : info.Packages()) ids.push_back(package.Id);
    return ids;
  }

  sys::TypeRegistry registry_;
};

TEST_F(ReleaseInfoTest, WithoutSdkModulesTheCurrentReleaseIsReported) {
  const std::vector<CodeModule> modules = {{"GameCode", {"Plovix.Game.Board"}}};
  auto info = QdkReleaseInfo::GetInfo(modules, registry_);
  EXPECT_THAT(info.Packages(), IsEmpty());
  EXPECT_EQ(info.QdkVersion.ToString(), "2024.1.1");
  EXPECT_EQ(info.VersionStatString(), "2024-1-1");
  EXPECT_EQ(info.PackageStatString(), "");
  EXPECT_EQ(QdkReleaseInfo::GetInfo().QdkVersion.ToString(), "2024.1.1") << "this program holds no SDK module";
}

TEST_F(ReleaseInfoTest, FindsDescriptorsInSdkModulesThenInOtherModules) {
  Describe("Qalvi.Qdk.PackageInfo", "1.0");
  Describe("Qalvi.Core.PackageInfo", "2.3.1", "2024.5.0");
  Describe("Qalvi.Localization.PackageInfo", "3.1");
  Describe("Qalvi.Ads.PackageInfo", "9.9", "2099.1.1");
  Describe("Qalvi.Net.PackageInfo", "1.2");  // not in the package table
  const std::vector<CodeModule> modules = {
      {"Qalvi.CSharp.Qdk.Source", {"Qalvi.Qdk.PackageInfo"}},
      {"Qalvi.CSharp.CoreUtil.Source", {"Qalvi.Core.PackageInfo"}},  // found through the key table
      {"System.Extras", {"Qalvi.Ads.PackageInfo"}},                  // never examined
      {"GameCode", {"Qalvi.Localization.PackageInfo", "Qalvi.Net.PackageInfo"}},
      {"MoreGameCode", {"Qalvi.Localization.PackageInfo"}},
  };

  auto info = QdkReleaseInfo::GetInfo(modules, registry_);

  EXPECT_EQ(PackageIds(info), (std::vector<std::string>{"AF", "AA", "AI"})) << "in the order found";
  EXPECT_EQ(info.QdkVersion.ToString(), "2024.5.0") << "the greatest release version";
  EXPECT_EQ(info.VersionStatString(), "2024-5-0");
  EXPECT_EQ(info.PackageStatString(), "AA-2.3.1;AF-1.0;AI-3.1");
  EXPECT_EQ(PackageIds(info), (std::vector<std::string>{"AA", "AF", "AI"})) << "sorted in place";
}

TEST_F(ReleaseInfoTest, AnUnreadableVersionAddsNoPackageAndNoRelease) {
  Describe("Qalvi.Core.PackageInfo", "not a version");
  Describe("Qalvi.Qdk.PackageInfo", "1.5");
  registry_.RegisterStaticOperation<sys::Object()>("Qalvi.Qid.PackageInfo", "get_PackageVersion",
                                                   []() -> sys::Object { throw std::runtime_error("broken"); });
  registry_.RegisterStaticOperation<sys::Object()>("Qalvi.Ads.PackageInfo", "get_PackageVersion",
                                                   [] { return sys::Object(42); });
  const std::vector<CodeModule> modules = {
      {"Qalvi.CSharp.Core.Source", {"Qalvi.Core.PackageInfo"}},
      {"Qalvi.CSharp.Qdk.Source", {"Qalvi.Qdk.PackageInfo"}},
      {"Qalvi.CSharp.Qid.Source", {"Qalvi.Qid.PackageInfo"}},
      {"Qalvi.CSharp.Ads.Source", {"Qalvi.Ads.PackageInfo"}},
  };
  auto info = QdkReleaseInfo::GetInfo(modules, registry_);
  EXPECT_EQ(PackageIds(info), (std::vector<std::string>{"AF"}));
  EXPECT_EQ(info.QdkVersion.ToString(), "1.5");
}

TEST(PackageDataManager, LooksUpIdsAndClassNames) {
  EXPECT_EQ(PackageDataManager::GetPackageId("Qalvi.Core.PackageInfo"), "AA");
  EXPECT_EQ(PackageDataManager::GetPackageId("Qalvi.Unknown.PackageInfo"), std::nullopt);
  EXPECT_EQ(PackageDataManager::GetClassNameForAssemblyKey("CoreUtil"), "Qalvi.Core.PackageInfo");
  EXPECT_EQ(PackageDataManager::GetClassNameForAssemblyKey("Nope"), std::nullopt);
  EXPECT_EQ(PackageDataManager::GetPackageNamesAndIds().front(),
            (std::pair<std::string, std::string>("CoreUtil", "Qalvi.Core.PackageInfo")));
}

TEST(FeatureCatalog, HoldsTheCategoriesAndProfilesInOrder) {
  const auto& categories = FeatureCategories::Categories();
  ASSERT_EQ(categories.size(), 10u);
  EXPECT_EQ(categories[0].Name, "Engines");
  EXPECT_EQ(categories[0].DisplaySection, "Header");
  EXPECT_EQ(categories[3].ParentCategoryId, "Identities");
  EXPECT_EQ(categories[4].Id, "Messaging");
  EXPECT_EQ(categories[8].Name, "Ad Monetization");
  EXPECT_EQ(categories[8].Priority, 40);

  const auto& profiles = FeatureProfiles::Profiles();
  ASSERT_EQ(profiles.size(), 4u);
  const std::size_t featureCounts[] = {2, 13, 7, 4};
  for (std::size_t i = 0; i < profiles.size(); ++i) EXPECT_EQ(profiles[i].Features.size(), featureCounts[i]);
  EXPECT_EQ(profiles[3].Description, "The Hypercasual Feature Profile");
}

}  // namespace
