// Every language table answers every key, with the placeholders and links the screens rely on.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

#include "Base/Exception.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationConfig.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationKeyArgumentInfo.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationKeys.h"

namespace TovelGames::Framework::Services::Compliance {
namespace {

using Keys = LocalizationKeys;

// A missing text is recorded as a failure and read as empty, so the caller can go on to the
// remaining keys. ASSERT_TRUE is no option here because it cannot be used in a function that
// returns a value.
std::string TextOf(const ILocalizationProvider& table, std::string_view key) {
  const auto text = table.Get(key);
  EXPECT_TRUE(text.has_value()) << LocalizationNamesExtension::EnumName(table.Name()) << " lacks " << key;
  return text.value_or("");
}

// Collects the first capture group of every match. As a set it ignores order and repetition, so a
// translation may move a placeholder or use it twice.
std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
  std::set<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
    found.insert((*it)[1]);
  }
  return found;
}

// Each test runs once per language and creates its own table, so nothing carries over from one
// test to the next.
class LegalTextTablesTest : public ::testing::TestWithParam<LocalizationNames> {
 protected:
  std::unique_ptr<ILocalizationProvider> table = LocalizationFactory::CreateProvider(GetParam());
};

// The expected placeholders are the numbers from 0 up to the count of required arguments: two
// arguments expect {0} and {1}. A key without argument information expects none. The pattern takes
// a single digit, so a two-digit placeholder would be caught by the check for leftover braces.
TEST_P(LegalTextTablesTest, EveryKeyHasATextWhosePlaceholdersAreThoseOfItsArguments) {
  EXPECT_EQ(table->Name(), GetParam());
  const std::regex placeholder(R"(\{(\d)\})");
  for (const std::string_view key : Keys::All) {
    SCOPED_TRACE(std::string(key));
    const std::string text = TextOf(*table, key);
    LocalizationKeyArgumentInfo info;
    const std::size_t arguments = LocalizationKeyConfig::TryGetArgumentInfo(key, info) ? info.RequiredArgumentNames.size() : 0;
    std::set<std::string> expected;
    for (std::size_t index = 0; index < arguments; ++index) expected.insert(std::to_string(index));
    EXPECT_EQ(Matches(text, placeholder), expected);
    // No brace outside the placeholders.
    EXPECT_EQ(std::regex_replace(text, placeholder, "").find_first_of("{}"), std::string::npos);
  }
}

// The check works in both directions: a listed key must carry exactly its links, and a key that is
// not listed must carry none. A new link in any text therefore needs an entry in this map.
TEST_P(LegalTextTablesTest, LinksSitInTheTextsThatCarryThem) {
  const std::regex link(R"re(<link="([^"]+)">)re");
  const std::map<std::string_view, std::set<std::string>> linked = {
      {Keys::Notice_BodyForNewPlayers, {"tosLink", "privacyPolicyLink"}},
      {Keys::Notice_BodyForExistingPlayers, {"tosLink", "privacyPolicyLink"}},
      {Keys::Consent_Body, {"legalAds"}},
      {Keys::CCPA_DontSellMyPersonalInformation_Body, {"privacyPolicyLink"}},
      {Keys::CCPA_EnableLimitedDataSharing_Body, {"privacyPolicyLink"}},
      {Keys::AgeGate_AgeSelection_PrivacyPolicy, {"privacyPolicyLink"}},
      {Keys::AgeGate_HardAgeGate_DeleteAccountAndInfo, {"ageGateDeleteAccountLink"}},
      {Keys::AgeGate_HardAgeGate_CustomerSupportAndInfo, {"qalviCustomerSupport"}},
      {Keys::AgeGate_HardAgeGate_PrivacyPolicy, {"privacyPolicyLink"}},
      {Keys::AgeGate_HardAgeGate_TermOfService, {"tosLink"}},
      {Keys::Sunset_Phase1_Body, {"privacyPolicyLink"}},
      {Keys::Sunset_Phase2_Body, {"privacyPolicyLink"}},
  };
  for (const std::string_view key : Keys::All) {
    SCOPED_TRACE(std::string(key));
    const auto expected = linked.find(key);
    EXPECT_EQ(Matches(TextOf(*table, key), link), expected == linked.end() ? std::set<std::string>{} : expected->second);
  }
}

// The titles must be present and empty. Comparing with an optional that holds "" tells that apart
// from a key the table lacks, which would give an empty optional.
TEST_P(LegalTextTablesTest, TheCcpaTitlesAreEmpty) {
  for (const std::string_view key :
       {Keys::CCPA_DontSellMyPersonalInformation_Title, Keys::CCPA_EnableLimitedDataSharing_Title,
        Keys::CCPA_DontSellMyPersonalInformationConfirmation_Title, Keys::CCPA_EnableLimitedDataSharingConfirmation_Title}) {
    EXPECT_EQ(table->Get(key), std::optional<std::string>("")) << key;
  }
}

// The last argument names each run after its language. GoogleTest requires these names to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllLanguages, LegalTextTablesTest,
                         ::testing::Values(LocalizationNames::EN, LocalizationNames::DE, LocalizationNames::ES,
                                           LocalizationNames::FR, LocalizationNames::IT, LocalizationNames::CH,
                                           LocalizationNames::JP, LocalizationNames::KR, LocalizationNames::RU,
                                           LocalizationNames::CH_TW),
                         [](const auto& info) { return LocalizationNamesExtension::EnumName(info.param); });

TEST(LocalizationConfigTest, TheTenLanguagesInOrderWithTheirAlphabets) {
  const std::vector<std::pair<std::string, bool>> expected = {
      {"English", false}, {"German", false},  {"Spanish", false}, {"French", false},  {"Italian", false},
      {"ChineseSimplified", true}, {"Japanese", true}, {"Korean", true}, {"Russian", true}, {"ChineseTraditional", true}};
  const auto infos = LocalizationConfig::Localizations();
  // Stops the test on a wrong count, because the loop below uses the same index for both lists.
  ASSERT_EQ(infos.size(), expected.size());
  for (std::size_t index = 0; index < infos.size(); ++index) {
    // The numeric value of each name equals its place in the list, so a new language has to keep
    // the enumeration and the configuration in the same order.
    EXPECT_EQ(static_cast<std::size_t>(infos[index].Name), index);
    EXPECT_EQ(infos[index].InString, expected[index].first);
    EXPECT_EQ(LocalizationFactory::CreateProvider(infos[index].Name)->IsNonLatinAlphabet(), expected[index].second)
        << infos[index].InString;
  }
}

// 42 belongs to no language. The lookup returns false and leaves the info marked as empty, the
// name falls back to the number as text, and only the factory throws.
TEST(LocalizationConfigTest, AnUnknownNameHasNoEntryAndNoTable) {
  const auto unknown = static_cast<LocalizationNames>(42);
  LocalizationInfo info;
  EXPECT_FALSE(LocalizationConfig::TryGet(unknown, info));
  EXPECT_FALSE(info.IsNotEmpty);
  EXPECT_EQ(LocalizationNamesExtension::AsString(unknown), "42");
  EXPECT_THROW(LocalizationFactory::CreateProvider(unknown), sys::KeyNotFoundException);
}

// The constructors check their arguments at once. An empty name or key and a missing factory give
// ArgumentNullException, while an empty argument list or an empty name inside it gives
// ArgumentException.
TEST(LocalizationInfoTest, MissingPartsAreRefused) {
  EXPECT_THROW(LocalizationInfo(LocalizationNames::EN, "", [] { return LocalizationFactory::CreateProvider(LocalizationNames::EN); }),
               sys::ArgumentNullException);
  EXPECT_THROW(LocalizationInfo(LocalizationNames::EN, "English", nullptr), sys::ArgumentNullException);
  EXPECT_THROW(LocalizationKeyArgumentInfo("", {"A"}), sys::ArgumentNullException);
  EXPECT_THROW(LocalizationKeyArgumentInfo("Key", {}), sys::ArgumentException);
  EXPECT_THROW(LocalizationKeyArgumentInfo("Key", {"A", ""}), sys::ArgumentException);
}

// A key that is already built in is passed over silently: the call succeeds and "Notice_Title"
// keeps its text, while "Extra" is added. Keys are case-sensitive, so "extra" finds nothing.
TEST(LocalizationProviderTest, ExtensionsAddKeysButNeverReplaceBuiltInTexts) {
  const auto table = LocalizationFactory::CreateProvider(LocalizationNames::EN);
  EXPECT_FALSE(table->Get("Extra").has_value());
  table->Extend({{"Notice_Title", "Replaced"}, {"Extra", "one"}});
  EXPECT_EQ(table->Get("Notice_Title"), "Notice");
  EXPECT_EQ(table->Get("Extra"), "one");
  EXPECT_FALSE(table->Get("extra").has_value());

  // A key the extensions already hold refuses the whole call.
  EXPECT_THROW(table->Extend({{"Later", "x"}, {"Extra", "two"}}), sys::InvalidOperationException);
  // "Later" was a free key in the refused call and is still absent, so a failed call leaves no
  // part of its entries behind.
  EXPECT_FALSE(table->Get("Later").has_value());
  // An empty set of extensions is refused as well, with the same exception as a repeated key.
  EXPECT_THROW(table->Extend({}), sys::InvalidOperationException);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance
