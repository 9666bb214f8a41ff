/*
 * Checks that Resources finds files by name below its root folder and reports everything else as
 * missing. The fixture builds a real tree of files and symbolic links in temporary folders. Each
 * lookup case is then put to two instances, one made before the root existed and one made after,
 * and both must answer alike. LoadText and LoadBytes show a miss as an empty optional, and Exists
 * has to agree with LoadText.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Resources/Resources.h"
#include "Engine/Testing/FileContents.h"
#include "Engine/Testing/TemporaryFolder.h"

namespace stavo {
namespace {

using testing::TemporaryFolder;
using testing::WriteFile;

class ResourcesTest : public ::testing::Test {
 protected:
  ResourcesTest() {
    WriteFile(root_ / "merge-levels.json", R"({"merge_levels":[]})");
    WriteFile(root_ / "Localization" / "EN.txt", "KEY ## text");
    WriteFile(root_ / "plain", "no extension");
    WriteFile(root_ / "both", "as given");
    WriteFile(root_ / "both.json", "with suffix");
    // The length is explicit because the first byte is zero.
    WriteFile(root_ / "table.bytes", std::string("\x00\xff\x01", 3));
    WriteFile(outside_ / "secret.txt", "secret");
    // The links cover three kinds: two lead out of the root, two stay within it, and the last
    // points at a file that is never created.
    std::filesystem::create_symlink(outside_ / "secret.txt", root_ / "escape.txt");
    std::filesystem::create_symlink(outside_.Path(), root_ / "escape-folder");
    std::filesystem::create_symlink(root_ / "plain", root_ / "alias.txt");
    std::filesystem::create_symlink(root_ / "Localization", root_ / "Languages");
    std::filesystem::create_symlink(root_ / "gone.txt", root_ / "dangling.txt");
  }

  // Members are built in this order: root_ needs assets_, and resources_ needs root_. All exist
  // before the constructor body writes the first file.
  TemporaryFolder outside_;
  TemporaryFolder assets_;
  std::filesystem::path root_ = assets_ / "Assets";
  // Made before its root exists.
  Resources resources_{root_};
};

struct Lookup {
  std::string name;
  std::optional<std::string> text;
};

class ResourcesLookupTest : public ResourcesTest, public ::testing::WithParamInterface<Lookup> {};

TEST_P(ResourcesLookupTest, FindsNamesBelowTheRootOnly) {
  const Lookup& lookup = GetParam();
  const Resources madeOverTheFiles(root_);
  // The cast gives both pointers the same type, without which the braced list couldn't be deduced.
  for (const Resources* resources : {static_cast<const Resources*>(&resources_), &madeOverTheFiles}) {
    EXPECT_EQ(resources->LoadText(lookup.name), lookup.text);
    EXPECT_EQ(resources->Exists(lookup.name), lookup.text.has_value());
  }
}

// "both" has an exact match, which wins over both.json, while "merge-levels" is found through its
// suffix. "Localization/../plain" is refused although it would end inside the root. The last name
// has a zero byte after "plain" and must not be cut there, or it would find that file.
INSTANTIATE_TEST_SUITE_P(
    Names, ResourcesLookupTest,
    ::testing::Values(Lookup{"merge-levels", R"({"merge_levels":[]})"}, Lookup{"Localization/EN", "KEY ## text"},
                      Lookup{"Localization/EN.txt", "KEY ## text"}, Lookup{"plain", "no extension"},
                      Lookup{"both", "as given"}, Lookup{"alias", "no extension"},
                      Lookup{"Languages/EN", "KEY ## text"}, Lookup{"Languages", std::nullopt},
                      Lookup{"dangling", std::nullopt}, Lookup{"missing", std::nullopt},
                      Lookup{"Localization", std::nullopt}, Lookup{"", std::nullopt},
                      Lookup{"../secret", std::nullopt}, Lookup{"Localization/../plain", std::nullopt},
                      Lookup{"escape", std::nullopt}, Lookup{"escape-folder/secret", std::nullopt},
                      Lookup{std::string("plain\0.txt", 10), std::nullopt}));

TEST_F(ResourcesTest, AbsolutePathsFindNothingEvenInsideTheRoot) {
  // The same file is found as "plain", so it is the absolute form that is refused.
  EXPECT_EQ(resources_.LoadText((root_ / "plain").string()), std::nullopt);
  EXPECT_EQ(resources_.LoadText((outside_ / "secret").string()), std::nullopt);
}

TEST_F(ResourcesTest, LoadsBytesExactly) {
  EXPECT_EQ(resources_.LoadBytes("table"), (std::vector<std::uint8_t>{0x00, 0xff, 0x01}));
  EXPECT_EQ(resources_.LoadBytes("missing"), std::nullopt);
}

TEST(ResourcesWithoutRootTest, FindNothing) {
  // A root that doesn't exist is no error: construction succeeds and lookups simply miss.
  const Resources resources("/nonexistent/stavo/assets");
  EXPECT_FALSE(resources.Exists("anything"));
  EXPECT_EQ(resources.LoadBytes("anything"), std::nullopt);
}

}  // namespace
}  // namespace stavo
