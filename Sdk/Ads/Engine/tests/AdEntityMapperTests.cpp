/*
 * Feeds JSON answers through the mapper and checks the initialization or consent configuration
 * that comes out, along with any console warning. Most cases sit in tables: Answer parses the
 * text, the mapper converts it, and the row names the expected result. An unusable initialization
 * answer falls back to the native configuration and may warn, while an unusable consent answer
 * gives the default configuration silently. Consent tests depend on shared state of
 * ConsentManager, so their fixture resets it around each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Core/Console.h"
#include "Sdk/Ads/Engine/AdEntityMapper.h"
#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Ads/Engine/ConsentManager.h"

namespace Qalvi::QADE {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Implementation = InitializationConfiguration::Implementation;
using Vendor = ConsentManagementConfiguration::Implementation;

// A text that fails to parse marks the test as failed and shows the text, but the null map is
// still returned and goes on to the mapper.
Core::Util::LooseMapPtr Answer(std::string_view json) {
  Core::Util::LooseMapPtr answer = AdJson::ReadObject(json);
  EXPECT_NE(answer, nullptr) << json;
  return answer;
}

TEST(AdEntityMapperTest, InitConfigurationAnswers) {
  struct Case {
    const char* answer;
    Implementation type;
    const char* name;
    // The configuration's keys; none for the empty native configuration.
    std::vector<std::string> keys;
    // Null means that nothing may be written; otherwise exactly one line is expected, and it must
    // contain this text.
    const char* warning;
  };
  // Type is matched without regard to case. Name and type are not counted among the
  // configurations, so a "stv" answer holding just those two has an empty set, warns and becomes
  // native. A missing type is native without a warning, whereas a null type is reported as an
  // unrecognized empty value. A native result drops even the name and logLevel that were sent.
  const std::vector<Case> cases{
      {R"({"name":"N","type":"NaTiVe","logLevel":"Trace"})", Implementation::Native, "Native", {}, nullptr},
      {R"({"name":"N","logLevel":"Trace"})", Implementation::Native, "Native", {}, nullptr},
      {R"({"name":"Cfg","type":"STV","autoFlushInterval":30})", Implementation::StavoQade, "Cfg", {"autoFlushInterval"}, nullptr},
      {R"({"type":"stv","name":"Cfg","cmp_ad_consent":{},"logLevel":"Info"})", Implementation::StavoQade, "Cfg",
       {"cmp_ad_consent", "logLevel"}, nullptr},
      {R"({"name":"Cfg","type":"stv"})", Implementation::Native, "Native", {},
       "compulsory attribute in initialization config response is null or empty. name:Cfg, type:stv configurations:{}"},
      {R"({"type":"stv","logLevel":"Info"})", Implementation::Native, "Native", {},
       "compulsory attribute in initialization config response is null or empty. name:, type:stv "
       "configurations:{\"logLevel\":\"Info\"}"},
      {R"({"name":"Cfg","type":"other","logLevel":"Info"})", Implementation::Native, "Native", {},
       "compulsory attribute \"type\" has an unrecognized value: \"other\" in initialization config"},
      {R"({"name":null,"type":null})", Implementation::Native, "Native", {},
       "compulsory attribute \"type\" has an unrecognized value: \"\" in initialization config"},
  };
  for (const Case& test : cases) {
    // One capture per row, so that its texts belong to this answer alone.
    stavo::ConsoleCapture console;
    const auto configuration = AdEntityMapper::From<InitializationConfiguration>(Answer(test.answer));
    // Stops the test here, because the lines below dereference the pointer.
    ASSERT_NE(configuration, nullptr) << test.answer;
    EXPECT_EQ(configuration->Type(), test.type) << test.answer;
    EXPECT_EQ(configuration->Name(), test.name) << test.answer;
    std::vector<std::string> keys;
    // The native configuration may have no map at all; a null map and an empty one both leave keys
    // empty.
    if (configuration->Configurations()) {
      for (const auto& [key, value] : *configuration->Configurations()) keys.push_back(key);
    }
    // Comparing vectors checks the order too: cmp_ad_consent must come before logLevel, as in the
    // answer.
    EXPECT_EQ(keys, test.keys) << test.answer;
    if (test.warning != nullptr) {
      ASSERT_EQ(console.Texts().size(), 1U) << test.answer;
      EXPECT_THAT(console.Texts().front(), HasSubstr(test.warning));
    } else {
      EXPECT_TRUE(console.Texts().empty()) << test.answer;
    }
  }
}

TEST(AdEntityMapperTest, TheConfigurationKeepsTheAnswersParsedValues) {
  const auto configuration =
      AdEntityMapper::From<InitializationConfiguration>(Answer(R"({"name":"Cfg","type":"stv","autoFlushInterval":30})"));
  // The fallback 0 differs from 30, so a lost value or one stored under another number type would
  // show.
  EXPECT_EQ(configuration->GetConfig<std::int64_t>("autoFlushInterval", 0), 30);
}

class ConsentAnswerTest : public ::testing::Test {
 protected:
  // No settings id of the game's: the built-in one stands.
  ConsentAnswerTest() { ConsentManager::ResetForNewRun(); }
  // Resets again on the way out, so that later tests don't inherit state from this one.
  ~ConsentAnswerTest() override { ConsentManager::ResetForNewRun(); }
};

TEST_F(ConsentAnswerTest, ConsentConfigurationAnswers) {
  // Read after the fixture's reset, so the rows expect the same built-in id that the mapper falls
  // back to.
  const std::string defaultId = ConsentManagementConfiguration::GetDefaultSettingsId();
  struct Case {
    const char* name;
    const char* answer;
    // False: the default configuration.
    bool mapped;
    // This and the fields below are not looked at when mapped is false.
    Vendor vendor;
    std::optional<std::string> settingsId;
    bool enabled;
    bool reprompt;
  };
  // Two kinds of bad input are told apart. A consent object without cmp_reprompt, or an answer
  // without a top-level cmp_mapping_ key holding text, gives the default configuration as a whole.
  // A present value of the wrong kind replaces just its own field: the vendor becomes Qalvi for 7
  // or null, the flags become false for "true" or 1, and the settings id becomes the default for 5
  // or blanks. The settings id may even be missing, and the vendor is trimmed and matched in any
  // case.
  const std::vector<Case> cases{
      {"complete", R"({"cmp_ad_consent":{"cmp_config_id":"S1","cmp_vendor":"usercentrics","cmp_enable":true,)"
                   R"("cmp_reprompt":true},"cmp_mapping_T1":"admob"})",
       true, Vendor::Usercentrics, "S1", true, true},
      {"vendor in other case and blanks", R"({"cmp_ad_consent":{"cmp_config_id":"S1","cmp_vendor":"  UserCentrics ",)"
                                          R"("cmp_enable":false,"cmp_reprompt":false},"cmp_mapping_T1":"admob"})",
       true, Vendor::Usercentrics, "S1", false, false},
      {"vendor a number", R"({"cmp_ad_consent":{"cmp_config_id":"S1","cmp_vendor":7,"cmp_enable":true,)"
                          R"("cmp_reprompt":true},"cmp_mapping_T1":"admob"})",
       true, Vendor::Qalvi, "S1", true, true},
      {"flags as text", R"({"cmp_ad_consent":{"cmp_config_id":"S1","cmp_vendor":"usercentrics","cmp_enable":"true",)"
                        R"("cmp_reprompt":1},"cmp_mapping_T1":"admob"})",
       true, Vendor::Usercentrics, "S1", false, false},
      {"blank settings id", R"({"cmp_ad_consent":{"cmp_config_id":"  ","cmp_vendor":"usercentrics","cmp_enable":true,)"
                            R"("cmp_reprompt":true},"cmp_mapping_T1":"admob"})",
       true, Vendor::Usercentrics, defaultId, true, true},
      {"settings id a number", R"({"cmp_ad_consent":{"cmp_config_id":5,"cmp_vendor":"usercentrics","cmp_enable":true,)"
                               R"("cmp_reprompt":true},"cmp_mapping_T1":"admob"})",
       true, Vendor::Usercentrics, defaultId, true, true},
      {"no settings id", R"({"cmp_ad_consent":{"cmp_vendor":"usercentrics","cmp_enable":true,"cmp_reprompt":true},)"
                         R"("cmp_mapping_T1":"admob"})",
       true, Vendor::Usercentrics, defaultId, true, true},
      {"no mapping", R"({"cmp_ad_consent":{"cmp_config_id":"S1","cmp_vendor":"usercentrics","cmp_enable":true,)"
                     R"("cmp_reprompt":true}})",
       false, {}, {}, false, false},
      {"mapping only inside", R"({"cmp_ad_consent":{"cmp_config_id":"S1","cmp_vendor":"usercentrics","cmp_enable":true,)"
                              R"("cmp_reprompt":true,"cmp_mapping_T1":"admob"}})",
       false, {}, {}, false, false},
      {"numeric mapping only", R"({"cmp_ad_consent":{"cmp_config_id":"S1","cmp_vendor":"usercentrics",)"
                               R"("cmp_enable":true,"cmp_reprompt":true},"cmp_mapping_T1":3})",
       false, {}, {}, false, false},
      {"no reprompt", R"({"cmp_ad_consent":{"cmp_config_id":"S1","cmp_vendor":"usercentrics","cmp_enable":true},)"
                      R"("cmp_mapping_T1":"admob"})",
       false, {}, {}, false, false},
      {"null vendor still counts as present", R"({"cmp_ad_consent":{"cmp_config_id":"S1","cmp_vendor":null,)"
                                              R"("cmp_enable":true,"cmp_reprompt":true},"cmp_mapping_T1":"admob"})",
       true, Vendor::Qalvi, "S1", true, true},
      {"consent not an object", R"({"cmp_ad_consent":"yes","cmp_mapping_T1":"admob"})", false, {}, {}, false, false},
      {"no consent", R"({"cmp_mapping_T1":"admob"})", false, {}, {}, false, false},
  };
  for (const Case& test : cases) {
    stavo::ConsoleCapture console;
    const std::optional<ConsentManagementConfiguration> configuration =
        AdEntityMapper::From<ConsentManagementConfiguration>(Answer(test.answer));
    ASSERT_TRUE(configuration.has_value()) << test.name;
    // Holds for the fallback rows as well: a consent answer that can't be used is not reported.
    EXPECT_TRUE(console.Texts().empty()) << test.name;
    if (!test.mapped) {
      // The text forms stand in for a comparison of the whole configuration.
      EXPECT_EQ(configuration->ToString(), ConsentManagementConfiguration::GetDefaultConfig().ToString()) << test.name;
      continue;
    }
    EXPECT_EQ(configuration->Vendor, test.vendor) << test.name;
    EXPECT_EQ(configuration->SettingsId, test.settingsId) << test.name;
    EXPECT_EQ(configuration->Enabled, test.enabled) << test.name;
    EXPECT_EQ(configuration->ShouldReprompt, test.reprompt) << test.name;
    // Checked first, because Find's result is dereferenced on the next line.
    ASSERT_EQ(configuration->DpsMappings.Size(), 1U) << test.name;
    EXPECT_EQ(*configuration->DpsMappings.Find("T1"), "admob") << test.name;
  }
}

TEST_F(ConsentAnswerTest, MappingsControllerAndLastUpdate) {
  // Mapping keys are collected on both sides of the consent object. T3 is left out because its
  // value is not text, and T4 because the prefix must be in lower case.
  const auto configuration = AdEntityMapper::From<ConsentManagementConfiguration>(Answer(
      R"({"cmp_mapping_T1":"admob","cmp_ad_consent":{"cmp_config_id":"S1","cmp_vendor":"usercentrics",)"
      R"("cmp_enable":true,"cmp_reprompt":false,"cmp_controller_id":"C9","cmp_last_updated_ts":1700000000123},)"
      R"("cmp_mapping_T2":"tapjoy","cmp_mapping_T3":false,"CMP_MAPPING_T4":"x"})"));
  ASSERT_TRUE(configuration.has_value());
  std::vector<std::string> mappings;
  for (const auto& [id, network] : configuration->DpsMappings) mappings.push_back(id + "=" + network);
  // The prefix is cut off the key, so "cmp_mapping_T1" becomes "T1", and the answer's order is
  // kept.
  EXPECT_THAT(mappings, ElementsAre("T1=admob", "T2=tapjoy"));
  EXPECT_EQ(configuration->ControllerId, std::optional<std::string>("C9"));
  ASSERT_TRUE(configuration->LastUpdated.has_value());
  EXPECT_EQ(configuration->LastUpdated->ToUnixMilliseconds(), 1700000000123);

  // Each of these leaves the date empty: a number written as text, a fraction, and the largest
  // 64-bit number, which parses as a whole number but still gives no date. The controller id 4 is
  // dropped in the same way, being a number and not text, while the rest of the configuration
  // survives.
  for (const char* lastUpdated : {R"("1700000000123")", "1.5", "9223372036854775807"}) {
    const auto other = AdEntityMapper::From<ConsentManagementConfiguration>(Answer(
        std::string(R"({"cmp_mapping_T1":"admob","cmp_ad_consent":{"cmp_config_id":"S1","cmp_vendor":"usercentrics",)"
                    R"("cmp_enable":true,"cmp_reprompt":false,"cmp_controller_id":4,"cmp_last_updated_ts":)") +
        lastUpdated + "}}"));
    EXPECT_FALSE(other->LastUpdated.has_value()) << lastUpdated;
    EXPECT_FALSE(other->ControllerId.has_value()) << lastUpdated;
  }
}

// A destination the mapper has no rule for; its name must turn up in the warning.
struct Unmapped {};

TEST(AdEntityMapperTest, OtherDestinationsAndSourcesGiveNone) {
  stavo::ConsoleCapture console;
  // The answer itself is fine; it is the destination type that yields null and the one warning.
  EXPECT_EQ(AdEntityMapper::From<Unmapped>(Answer(R"({"type":"stv"})")), nullptr);
  ASSERT_EQ(console.Texts().size(), 1U);
  EXPECT_THAT(console.Texts().front(), HasSubstr("Unable to map getConfigResponse to destination type Unmapped"));

  // The source must be a map, passed directly or inside an Object. A null map, an empty Object and
  // an unparsed JSON text all give none.
  EXPECT_EQ(AdEntityMapper::From<InitializationConfiguration>(Core::Util::LooseMapPtr()), nullptr);
  EXPECT_FALSE(AdEntityMapper::From<ConsentManagementConfiguration>(sys::Object()).has_value());
  EXPECT_EQ(AdEntityMapper::From<InitializationConfiguration>(sys::Object(std::string("{}"))), nullptr);
  // An empty JSON object is still an answer and gives a configuration, unlike an absent one.
  EXPECT_NE(AdEntityMapper::From<InitializationConfiguration>(sys::Object(Answer("{}"))), nullptr);
}

}  // namespace
}  // namespace Qalvi::QADE
