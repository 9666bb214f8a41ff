/*
 * Checks lookups in the repository of packages and compiler flags that the program was built with.
 * Package names are matched without regard to case, flag names exactly, and an unknown name gives
 * an empty result instead of an error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Shell/Migration/OxetRepository.h"

namespace Plovix::Shell {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::MatchesRegex;

TEST(OxetRepositoryTest, PackagesAreFoundByTheirLowerCaseNames) {
  const OxetRepository& repository = OxetRepository::Instance();
  const std::vector<std::string> packages = repository.GetAllPackages();
  // MatchesRegex must match the whole string, so one upper-case letter or a missing slash in a
  // listed name fails.
  EXPECT_THAT(packages, Each(MatchesRegex("[a-z0-9_.-]+/[a-z0-9_.-]+")));
  EXPECT_THAT(packages, Contains("sqlite/sqlite3"));
  EXPECT_TRUE(repository.IsInstalled("SQLite/SQLite3"));
  EXPECT_THAT(repository.GetVersion("sqlite/sqlite3"), ::testing::Optional(MatchesRegex("[0-9]+\\.[0-9]+.*")));
  EXPECT_FALSE(repository.IsInstalled("nobody/nothing"));
  EXPECT_EQ(repository.GetVersion("nobody/nothing"), std::nullopt);
  // A name listed twice would leave the map smaller than the list.
  EXPECT_EQ(repository.GetPackageVersionMap().size(), packages.size());
}

TEST(OxetRepositoryTest, FlagsAreFoundByTheirExactNames) {
  const OxetRepository& repository = OxetRepository::Instance();
  ASSERT_TRUE(repository.IsCompilerFlagExists("reference"));
  const auto reference = repository.GetCompilerFlagInfo("reference");
  EXPECT_EQ(reference->GetValueType(), typeid(std::vector<std::string>));
  // The cast is to a reference, so a flag of another type throws std::bad_cast and fails the test.
  EXPECT_THAT(dynamic_cast<const ReferenceFlag&>(*reference).Value(), Contains("libsqlite3.so"));
  EXPECT_TRUE(repository.IsCompilerFlagExists("define"));
  EXPECT_FALSE(repository.IsCompilerFlagExists("Define"));
  EXPECT_EQ(repository.GetCompilerFlagInfo("unsafe"), nullptr);
}

}  // namespace
}  // namespace Plovix::Shell
