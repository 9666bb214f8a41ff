/*
 * Pins down how loosely typed JSON values are read. The reader turns text into a map of boxed
 * values; the converting getters then fit a value to the type asked for, while the exact ones
 * accept only the type that is there. A getter that finds nothing fit returns the caller's
 * default, so many cases use one such as -1 that cannot be mistaken for the value read. The
 * remaining tests cover enum members read from text and plug-ins made by name from a registry that
 * is filled at start-up.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/TypeRegistry.h"
#include "Engine/Core/Console.h"
#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/CollectionUtil.h"
#include "Sdk/Ads/Engine/EnumUtil.h"
#include "Sdk/Ads/Engine/ReflectionHelper.h"

namespace Qalvi::QADE {
namespace {

namespace CollectionUtil = Util::CollectionUtil;
using Level = AdLogger::LogLevel;

CollectionUtil::LooseMapPtr Parsed(const char* json) {
  auto map = AdJson::ReadObject(std::string_view(json));
  EXPECT_NE(map, nullptr) << json;
  // The failed expectation above does not stop the test, so an empty map takes the place of null
  // and the callers can go on dereferencing the result.
  return map ? map : std::make_shared<CollectionUtil::LooseMap>();
}

TEST(CollectionUtilTests, TheReaderGivesWholeNumbersAs64BitIntegersAndRefusesBrokenText) {
  const auto map = Parsed(R"({"whole":5,"big":9007199254740993,"half":2.5,"text":"x","list":[1],"nested":{}})");

  EXPECT_NE(map->Find("whole")->As<std::int64_t>(), nullptr);
  // This is 2 to the power 53 plus 1, the first whole number a double cannot hold; reading it by
  // way of a double would give ...992.
  EXPECT_EQ(*map->Find("big")->As<std::int64_t>(), 9007199254740993);
  EXPECT_NE(map->Find("half")->As<double>(), nullptr);
  EXPECT_NE(map->Find("list")->As<CollectionUtil::LooseListPtr>(), nullptr);
  EXPECT_NE(map->Find("nested")->As<CollectionUtil::LooseMapPtr>(), nullptr);

  // Unfinished text, a list at the top level, empty text and 300 nested lists all have to come
  // back as null, without an exception.
  for (const std::string& broken : {std::string("{\"a\":"), std::string("[1]"), std::string(""),
                                    std::string(300, '[') + std::string(300, ']')}) {
    // Only the start of the text is printed, because the nested case is 600 characters long.
    EXPECT_EQ(AdJson::ReadObject(std::string_view(broken)), nullptr) << broken.substr(0, 20);
  }
}

TEST(CollectionUtilTests, ConvertingReadsFollowTheInvariantRules) {
  const auto map = Parsed(R"({"twelve":"12","fraction":"1.5","twoHalf":2.5,"threeHalf":3.5,"five":5,
      "huge":4294967296,"upper":"TRUE","one":"1","zero":0,"flag":true,"none":null,"spaced":" 7 "})");
  const CollectionUtil::LooseMap& dict = *map;

  struct IntCase {
    const char* key;
    std::int32_t expected;
  };
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The text "1.5" is not a whole
  // number and is refused where the number 2.5 is rounded. 4294967296 does not fit 32 bits and
  // gives the default, while spaces around a 7 are ignored.
  for (const IntCase& testCase : std::vector<IntCase>{{"twelve", 12}, {"fraction", -1}, {"twoHalf", 2},
                                                      {"threeHalf", 4}, {"five", 5}, {"huge", -1},
                                                      {"none", -1}, {"missing", -1}, {"spaced", 7}}) {
    EXPECT_EQ(CollectionUtil::GetInt(dict, testCase.key, -1), testCase.expected) << testCase.key;
  }
  EXPECT_EQ(CollectionUtil::GetLong(dict, "huge", -1), 4294967296);
  // A JSON null counts like an absent key: no value, or the default if one is given.
  EXPECT_EQ(CollectionUtil::GetOptInt(dict, "none"), std::nullopt);
  EXPECT_EQ(CollectionUtil::GetOptInt(dict, "none", 3), 3);
  EXPECT_EQ(CollectionUtil::GetOptLong(dict, "five"), 5);

  EXPECT_TRUE(CollectionUtil::GetBool(dict, "upper", false));
  EXPECT_TRUE(CollectionUtil::GetBool(dict, "one", true)) << "\"1\" is no boolean text: the default";
  EXPECT_FALSE(CollectionUtil::GetBool(dict, "one", false));
  // The default is true here, so the false can only come from the number 0.
  EXPECT_FALSE(CollectionUtil::GetBool(dict, "zero", true));
  // A boolean becomes text with a capital letter, unlike its JSON form.
  EXPECT_EQ(CollectionUtil::GetString(dict, "flag", ""), "True");
  EXPECT_EQ(CollectionUtil::GetString(dict, "twoHalf", ""), "2.5");
  EXPECT_EQ(CollectionUtil::GetDouble(dict, "fraction", 0), 1.5);
}

TEST(CollectionUtilTests, ExactTypeReadsConvertNothing) {
  const auto map = Parsed(R"({"five":5,"text":"5","list":[1,"x",3],"nested":{"a":1}})");
  const CollectionUtil::LooseMap& dict = *map;

  // The reader boxes 5 as a 64-bit integer, so an exact read as 32-bit misses it and gives the
  // default.
  EXPECT_EQ(CollectionUtil::GetOrDefault<std::int32_t>(dict, "five", -1), -1);
  EXPECT_EQ(CollectionUtil::GetOrDefault<std::int64_t>(dict, "five", -1), 5);
  EXPECT_EQ(CollectionUtil::GetOrDefault<std::string>(dict, "five", "d"), "d");
  EXPECT_EQ(CollectionUtil::GetOrDefault<std::string>(dict, "text", "d"), "5");
  EXPECT_EQ(CollectionUtil::GetDictionary(dict, "nested", nullptr)->Size(), 1U);
  EXPECT_EQ(CollectionUtil::GetDictionary(dict, "list", nullptr), nullptr);
  // The result can be used without a null check, because a missing key gives an empty map.
  EXPECT_TRUE(CollectionUtil::GetDictionaryOrDefault(dict, "missing")->Empty());

  // List elements, unlike the single value above, are converted to 32 bits; "x" cannot be and is
  // left out, so three elements become two.
  EXPECT_EQ(CollectionUtil::GetList<std::int32_t>(dict, "list", {}), (std::vector<std::int32_t>{1, 3}));
  const auto list = CollectionUtil::GetList(dict, "list", nullptr);
  EXPECT_EQ(*CollectionUtil::ListObjectToListT<std::int32_t>(list.get(), false), (std::vector<std::int32_t>{1, 3}));
  EXPECT_EQ(CollectionUtil::ListObjectToListT<std::int32_t>(nullptr, false), std::nullopt);
  // With the flag set, the same "x" raises an exception instead of being skipped.
  EXPECT_THROW(CollectionUtil::ListObjectToListT<std::int32_t>(list.get(), true), std::exception);

  // Starts at -1 so that the 0 written for an empty object can be seen. An empty object counts as
  // converted, a text that is no number does not.
  std::int32_t converted = -1;
  EXPECT_TRUE(CollectionUtil::ConvertValue(sys::Object(), false, converted));
  EXPECT_EQ(converted, 0);
  EXPECT_FALSE(CollectionUtil::ConvertValue(sys::Object("x"), false, converted));
}

TEST(CollectionUtilTests, EnumTextsNameAMemberInAnyCaseOrGiveItsNumber) {
  struct Case {
    std::optional<std::string> text;
    Level expected;
  };
  // "1" is the case that proves numbers are read, since "2" gives the same member as the default.
  // A number without a member, 7, is kept as it is, but -1 falls back to the default, as do blank
  // and absent texts.
  const std::vector<Case> cases = {
      {"TRACE", Level::Trace}, {"trace", Level::Trace}, {"Error", Level::Error}, {"verbose", Level::Warning},
      {"2", Level::Warning},   {"1", Level::Error},     {"7", Level(7)},         {"", Level::Warning},
      {"  ", Level::Warning},  {std::nullopt, Level::Warning},                    {"-1", Level::Warning},
  };
  for (const Case& testCase : cases) {
    EXPECT_EQ(Util::EnumUtil::ToEnum(testCase.text, Level::Warning), testCase.expected) << testCase.text.value_or("(none)");
  }
}

struct PlugIn {
  virtual ~PlugIn() = default;
};
// Keeps its constructor argument, so the test can see that it arrived.
struct RegisteredPlugIn : PlugIn {
  explicit RegisteredPlugIn(std::string name) : name(std::move(name)) {}
  std::string name;
};

// Constructed during static initialisation, so the name is registered before the test looks it up.
// The parameter list states which arguments the plug-in is made from: one string.
const sys::TypeRegistrar kPlugInRegistration([](sys::TypeRegistry& registry) {
  registry.RegisterType<RegisteredPlugIn, PlugIn>("Tests.Ads.RegisteredPlugIn", sys::ConstructorParameters<std::string>{});
});

TEST(CollectionUtilTests, PlugInsResolveOnlyFromTheCompiledRegistry) {
  stavo::ConsoleCapture console;

  std::shared_ptr<PlugIn> plugIn;
  EXPECT_TRUE(Util::ReflectionHelper::TryResolve("Tests.Ads.RegisteredPlugIn", plugIn, std::string("made")));
  ASSERT_NE(plugIn, nullptr);
  EXPECT_EQ(static_cast<RegisteredPlugIn&>(*plugIn).name, "made");

  // The pointer still holds the plug-in made above, so the null check after this call shows that a
  // failed lookup clears it.
  EXPECT_FALSE(Util::ReflectionHelper::TryResolve("System.IO.File", plugIn));
  EXPECT_EQ(plugIn, nullptr);
  EXPECT_TRUE(console.Texts().empty()) << "an unknown name is a quiet fallback";

  // The name is known but 42 is not the string that was registered. Unlike an unknown name, this
  // is logged.
  EXPECT_FALSE(Util::ReflectionHelper::TryResolve("Tests.Ads.RegisteredPlugIn", plugIn, 42));
  EXPECT_EQ(console.Texts(), std::vector<std::string>{"[] Exception creating instance via ReflectionHelper.TryResolve(): "
                                                      "Tests.Ads.RegisteredPlugIn could not be made from the given arguments"});
}

}  // namespace
}  // namespace Qalvi::QADE
