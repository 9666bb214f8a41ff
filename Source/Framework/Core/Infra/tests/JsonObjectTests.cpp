/*
 * Checks both JSON object bases through two small derived types: the text they write, how they
 * read it back, and how a failure shows as none, false or a TVException. Where a failure is
 * logged, the console is captured to pin the level and wording.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Core/Console.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Core/Infra/SerializableBaseObject.h"
#include "Source/Framework/Core/Infra/TVObj.h"

namespace TovelGames::Framework::Core::Infra {
namespace {

using ::testing::HasSubstr;
using ::testing::SizeIs;

// Reading needs both members, because at throws when a key is absent. Unknown keys are ignored.
class Profile : public SerializableBaseObject {
 public:
  std::string name;
  int level = 0;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override {
    json["name"] = name;
    json["level"] = level;
  }
  void ReadJsonMembers(const nlohmann::ordered_json& json) override {
    json.at("name").get_to(name);
    json.at("level").get_to(level);
  }
};

// Counts as valid once token is not empty; reading throws when the key is missing, but accepts an
// empty string.
class Ping : public TVObj {
 public:
  std::string token;

  void WriteJsonMembers(nlohmann::ordered_json& json) const override { json["token"] = token; }
  void ReadJsonMembers(const nlohmann::ordered_json& json) override { json.at("token").get_to(token); }
  bool Validate() const override { return !token.empty(); }
};

TEST(SerializableBaseObject, RoundTripsItsMembersAsCompactJson) {
  Profile profile;
  profile.name = "ana";
  profile.level = 4;
  // The ordered JSON type keeps insertion order; sorted keys would put level before name.
  EXPECT_EQ(profile.ToJson(), R"({"name":"ana","level":4})");
  Profile read;
  // FromJson returns the object itself, so the addresses match and calls can be chained.
  EXPECT_EQ(&read.FromJson(R"({"name":"bo","level":2})"), &read);
  EXPECT_EQ(read.name, "bo");
  EXPECT_EQ(read.level, 2);
}

TEST(SerializableBaseObject, UnwritableObjectLogsOneErrorAndGivesNone) {
  stavo::ConsoleCapture console;
  Profile profile;
  // The byte 0xFF never occurs in valid UTF-8, so writing this name throws.
  profile.name = "\xFF";
  EXPECT_EQ(profile.ToJson(), std::nullopt);
  ASSERT_THAT(console.Lines(), SizeIs(2));  // the record and its exception
  EXPECT_EQ(console.Lines()[0].type, stavo::LogType::Error);
  EXPECT_THAT(console.Texts()[0], HasSubstr("Unable to serialize object type"));
  // The record names the derived class, although ToJson is implemented in the base.
  EXPECT_THAT(console.Texts()[0], HasSubstr("Profile"));
}

TEST(SerializableBaseObject, MalformedJsonFailsWith60400017OrPopulatesFalse) {
  Profile profile;
  try {
    profile.FromJson("{not json");
    FAIL() << "expected a TVException";
  } catch (const TVException& exception) {
    EXPECT_EQ(exception.ErrorCode(), 60400017);
    EXPECT_TRUE(exception.RootException());
  }
  // Capturing starts after the FromJson part, so the two lines counted below belong to
  // PopulateFromJson alone.
  stavo::ConsoleCapture console;
  EXPECT_FALSE(profile.PopulateFromJson("{not json"));
  ASSERT_THAT(console.Lines(), SizeIs(2));
  EXPECT_EQ(console.Lines()[0].type, stavo::LogType::Error);
  EXPECT_THAT(console.Texts()[0], HasSubstr("An exception occured during populating from JSON."));
  // A failed read does not spoil the object; the next well-formed text fills it.
  EXPECT_TRUE(profile.PopulateFromJson(R"({"name":"c","level":1})"));
}

TEST(TVObj, SerializesAndFailsLikeTheOtherBase) {
  Ping ping;
  ping.token = "t";
  EXPECT_EQ(ping.ToJson(), R"({"token":"t"})");
  EXPECT_TRUE(ping.Validate());
  // This text is valid JSON, but it lacks token, and a missing member fails the read just as
  // malformed text does.
  EXPECT_THROW(ping.FromJson(R"({"other":1})"), TVException);
  EXPECT_EQ(ping.FromJson(R"({"token":"u"})").ToJson(), R"({"token":"u"})");
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Infra
