/*
 * Checks the logging JSON conversions with a Session type and standard containers: member order,
 * the round trip, and the empty result with its log lines when a conversion fails. The failure
 * tests capture the console, so they also pin what a record says and that the input stays out of
 * it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "Engine/Core/Console.h"
#include "Source/Framework/Core/Json/JsonExtensions.h"

namespace TovelGames::Framework::Core::Json {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::SizeIs;

// Members written in declaration order, which is not alphabetical.
struct Session {
  std::string token;
  std::int64_t expiresAt = 0;
  std::vector<std::string> scopes;
  bool active = false;
};

void to_json(nlohmann::ordered_json& json, const Session& session) {
  // A list whose elements are all pairs starting with a string becomes a JSON object, and the
  // ordered type keeps the pairs in this order.
  json = {{"token", session.token}, {"expiresAt", session.expiresAt}, {"scopes", session.scopes}, {"active", session.active}};
}

void from_json(const nlohmann::ordered_json& json, Session& session) {
  // token and expiresAt are required and throw when absent; scopes and active fall back to an
  // empty list and false.
  json.at("token").get_to(session.token);
  json.at("expiresAt").get_to(session.expiresAt);
  session.scopes = json.value("scopes", std::vector<std::string>{});
  session.active = json.value("active", false);
}

TEST(JsonExtensions, SerializeWritesCompactTextInDeclarationOrder) {
  const Session session{"t\xC3\xA9", 1700000000000, {"a", "b"}, true};
  // The two bytes of "é" are expected unescaped. They sit in an ordinary literal between two raw
  // ones, because a raw literal would not interpret the \x escapes.
  EXPECT_EQ(JsonExtensions::Serialize(session), R"({"token":"t)" "\xC3\xA9" R"(","expiresAt":1700000000000,"scopes":["a","b"],"active":true})");
  // A std::map iterates by key, so "a" comes first although "b" was given first.
  EXPECT_EQ(JsonExtensions::Serialize(std::map<std::string, int>{{"b", 2}, {"a", 1}}), R"({"a":1,"b":2})");
}

TEST(JsonExtensions, DeserializeReadsWhatSerializeWrote) {
  const Session session{"token", 42, {"x"}, true};
  const auto read = JsonExtensions::Deserialize<Session>(*JsonExtensions::Serialize(session));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->token, "token");
  EXPECT_EQ(read->expiresAt, 42);
  EXPECT_EQ(read->scopes, std::vector<std::string>{"x"});
  EXPECT_TRUE(read->active);
  EXPECT_EQ(JsonExtensions::Deserialize<std::vector<int>>("[1, 2, 3]"), (std::vector<int>{1, 2, 3}));
}

TEST(JsonExtensions, AFailedDeserializeGivesNoneAndLogsTypeLengthAndDigestButNeverTheInput) {
  // In turn: text cut off after a key, a missing required member, a member of the wrong type, and
  // no text at all. The first and last fail in the parser, the other two in from_json.
  const std::string inputs[] = {R"({"token": "SECRET-abc123", "expiresAt": )", R"({"token": "SECRET-abc123"})",
                                R"({"token": "SECRET-abc123", "expiresAt": "soon"})", ""};
  for (const std::string& input : inputs) {
    // A new capture for each input keeps earlier records out of the line count.
    stavo::ConsoleCapture console;
    EXPECT_EQ(JsonExtensions::Deserialize<Session>(input), std::nullopt) << input;
    const auto lines = console.Lines();
    ASSERT_THAT(lines, SizeIs(2)) << input;  // the record and its exception
    EXPECT_EQ(lines[0].type, stavo::LogType::Error);
    // The inputs are plain ASCII, so their size in bytes equals the UTF-16 length that is logged.
    EXPECT_THAT(lines[0].text,
                HasSubstr("Unable to deserialize json string into " + sys::TypeName<Session>() + ": length " +
                          std::to_string(input.size()) + ", MD5 "));
    // The exception's line is checked as well, because a parser message can quote the text it last
    // read.
    for (const auto& line : lines) EXPECT_THAT(line.text, Not(HasSubstr("SECRET"))) << line.text;
  }
}

TEST(JsonExtensions, AFailedSerializeGivesNoneAndNamesTheType) {
  stavo::ConsoleCapture console;
  // The byte 0xFF is not valid UTF-8, so dump throws, unlike the "é" that is written above.
  const Session session{"not utf-8 \xFF", 0, {}, false};
  EXPECT_EQ(JsonExtensions::Serialize(session), std::nullopt);
  ASSERT_THAT(console.Lines(), SizeIs(2));
  EXPECT_THAT(console.Lines()[0].text,
              HasSubstr("Unable to serialize object type " + sys::TypeName<Session>()));
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Json
