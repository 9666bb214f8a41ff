/*
 * Runs DataPaths::FromEnvironment against a controlled environment and compares the folders it
 * picks, and whether they exist, with what the variables ask for. The fixture clears the two STAVO
 * overrides and points the XDG, temporary and home variables into a throwaway folder. A test then
 * lays its own ScopedVariable over one of these, which gives the fixture's value back when it
 * leaves scope.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "Base/Exception.h"
#include "Engine/Storage/DataPaths.h"
#include "Engine/Testing/FileContents.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/ScopedVariable.h"

namespace stavo {
namespace {

using testing::ScopedVariable;
using testing::TemporaryFolder;

class DataPathsTest : public ::testing::Test {
 protected:
  // Declared first because the initializers below build paths from it. Members are destroyed in
  // reverse, so the variables are restored before the folder goes.
  TemporaryFolder folder_;
  ScopedVariable data_{"STAVO_DATA_DIR", std::nullopt};
  ScopedVariable temp_{"STAVO_TEMP_DIR", std::nullopt};
  ScopedVariable xdg_{"XDG_DATA_HOME", (folder_ / "xdg").string()};
  ScopedVariable tmpdir_{"TMPDIR", (folder_ / "tmp").string()};
  ScopedVariable home_{"HOME", (folder_ / "home").string()};
};

TEST_F(DataPathsTest, OverridesWinAndLoseTheirTrailingSeparator) {
  // One and two trailing slashes are both tried. The comparison notices a leftover one, since
  // std::filesystem::path treats "data/" and "data" as different paths.
  const ScopedVariable data("STAVO_DATA_DIR", (folder_ / "data").string() + "/");
  const ScopedVariable temp("STAVO_TEMP_DIR", (folder_ / "cache").string() + "//");

  const DataPaths paths = DataPaths::FromEnvironment("TovelGames", "Plovix", folder_ / "app/");

  EXPECT_EQ(paths.persistentDataPath, folder_ / "data");
  EXPECT_EQ(paths.temporaryCachePath, folder_ / "cache");
  EXPECT_EQ(paths.dataPath, folder_ / "app");
  EXPECT_TRUE(std::filesystem::is_directory(paths.persistentDataPath));
  EXPECT_TRUE(std::filesystem::is_directory(paths.temporaryCachePath));
}

TEST_F(DataPathsTest, DefaultsAreBelowTheXdgDataFolderAndTheTemporaryFolder) {
  const DataPaths paths = DataPaths::FromEnvironment("TovelGames", "Plovix", folder_.Path());

  EXPECT_EQ(paths.persistentDataPath, folder_ / "xdg" / "TovelGames" / "Plovix");
  // The user id is part of the folder name: for uid 1000 the cache is tmp/TovelGames-1000/Plovix.
  EXPECT_EQ(paths.temporaryCachePath, folder_ / "tmp" / ("TovelGames-" + std::to_string(::getuid())) / "Plovix");
  EXPECT_TRUE(std::filesystem::is_directory(paths.persistentDataPath));
  EXPECT_TRUE(std::filesystem::is_directory(paths.temporaryCachePath));
}

TEST_F(DataPathsTest, WithoutAnAbsoluteXdgDataFolderTheHomeFolderIsUsed) {
  // Unset and relative values must both lead to .local/share below HOME.
  for (const std::optional<std::string>& xdg : {std::optional<std::string>(), std::optional<std::string>("relative")}) {
    const ScopedVariable variable("XDG_DATA_HOME", xdg);
    const DataPaths paths = DataPaths::FromEnvironment("TovelGames", "Plovix", folder_.Path());
    EXPECT_EQ(paths.persistentDataPath, folder_ / "home" / ".local" / "share" / "TovelGames" / "Plovix");
  }
}

TEST_F(DataPathsTest, AFolderThatCannotBeCreatedThrows) {
  // A regular file in the place of a parent folder makes creation fail whatever rights the test
  // runs with, even as root.
  testing::WriteFile(folder_ / "blocker", "a file");
  const ScopedVariable data("STAVO_DATA_DIR", (folder_ / "blocker" / "data").string());
  EXPECT_THROW(DataPaths::FromEnvironment("TovelGames", "Plovix", folder_.Path()), sys::Exception);
}

TEST(DataPathsNameTest, ThePersistentFolderHasItsEngineName) {
  EXPECT_EQ(kPersistentDataFolderName, "PersistentDataFolder");
}

}  // namespace
}  // namespace stavo
