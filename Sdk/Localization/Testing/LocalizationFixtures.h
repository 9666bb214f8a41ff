#pragma once
// The fixture packages of the localisation tests and benchmarks, and an asset folder laid out as the
// translator reads it: "Localization/manifest" listing "Localization/Main", "Localization/Shop" and
// "Localization/QLocDateTimeFormats", each package stored under "<line>/<locale code>". Main and Shop
// exist for en_US and de_DE; the format strings for en_US, de_DE, he_IL, ar_EG and ja_JP.
//
// Main (en_US): "greeting" "Hello {0}!"; "apple" a word with its plural; "apples" "{0} apples" (a
// singular variation) with the parameter "count"; "gift" "{0} gift" whose slot takes the possessive;
// "messages" with a silent count slot; "gave" "{1} gave {0} a gift" with "receiver" and "giver".
// Main (de_DE): "tree" a masculine definite word with its dative; "go_to" "Geh zu {0}", whose slot
// takes the dative. Shop: "buy", "price" "Price: {0}" / "Preis: {0}".

#include <filesystem>
#include <string>
#include <vector>

#include "Sdk/Localization/Testing/LocPackageBuilder.h"

namespace Qalvi::Content::QLocalization::Testing {

LocPackageBuilder MainPackage(const std::string& localeCode);
LocPackageBuilder ShopPackage(const std::string& localeCode);
LocPackageBuilder DateTimeFormatsPackage(const std::string& localeCode);

// The manifest lines, with a blank line between the first two.
std::vector<std::string> FixtureManifestLines();

// Writes the manifest and every fixture package below `assetRoot`.
void WriteFixtureAssets(const std::filesystem::path& assetRoot);

}  // namespace Qalvi::Content::QLocalization::Testing
