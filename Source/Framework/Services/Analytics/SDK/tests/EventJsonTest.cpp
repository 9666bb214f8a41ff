/*
 * Fixes the JSON text form of an Event in both directions. Serialize is compared with exact
 * strings, since member order, map order, nulls and escaping are all part of the format.
 * Deserialize is lenient about unknown or missing members but throws a format error for wrong
 * types and broken text.
 */
#include "Source/Framework/Services/Analytics/SDK/EventJson.h"

#include <string>

#include <gtest/gtest.h>

#include "Base/Exception.h"

namespace TovelGames::Framework::Services::Analytics::SDK {
namespace {

Event CustomEvent() {
  Event ev;
  ev.t = 1700000000;
  ev.u = "user-1";
  ev.a = "app-1";
  ev.e = "c";
  ev.s = EventMap{};
  ev.s->Set("i", std::string("3"));
  ev.s->Set("st", std::string("42"));
  ev.d = EventMap{};
  ev.d->Set("ev", std::string("level_end"));
  // A null value inside a map must be written as null, not skipped.
  ev.d->Set("app_version", std::nullopt);
  ev.p = EventMap{};
  // "zeta" goes in before "alpha" so that a map sorting its keys would be found out.
  ev.p->Set("zeta", std::string("1"));
  ev.p->Set("alpha", std::string("2"));
  return ev;
}

TEST(EventJsonTest, WritesTheSevenMembersInOrderWithoutWhiteSpace) {
  EXPECT_EQ(EventJson::Serialize(CustomEvent()),
            R"({"t":1700000000,"u":"user-1","a":"app-1","e":"c","s":{"i":"3","st":"42"},)"
            R"("d":{"ev":"level_end","app_version":null},"p":{"zeta":"1","alpha":"2"}})");
  EXPECT_EQ(EventJson::Serialize(Event{}), R"({"t":0,"u":null,"a":null,"e":null,"s":null,"d":null,"p":null})");
}

TEST(EventJsonTest, EscapesOnlyWhatJsonRequiresAndKeepsNonAsciiText) {
  Event ev;
  ev.u = std::string("q\"b\\s/\n\t\x01 \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  EXPECT_EQ(EventJson::Serialize(ev),
            "{\"t\":0,\"u\":\"q\\\"b\\\\s/\\n\\t\\u0001 \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\",\"a\":null,\"e\":null,"
            "\"s\":null,\"d\":null,\"p\":null}");
  EXPECT_EQ(EventJson::Deserialize(EventJson::Serialize(ev)).u, ev.u);
}

TEST(EventJsonTest, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
  Event ev;
  // The literal is split because a hex escape takes in every hex digit that follows, and "b" is
  // one.
  ev.a = std::string(
      "a\xFF"
      "b");
  const std::string json = EventJson::Serialize(ev);
  EXPECT_NE(json.find("\"a\":\"a\xEF\xBF\xBD"
                      "b\""),
            std::string::npos)
      << json;
  // The bad byte is lost for good: reading back gives the replacement character, not 0xFF.
  EXPECT_EQ(EventJson::Deserialize(json).a, std::string("a\xEF\xBF\xBD"
                                                        "b"));
}

TEST(EventJsonTest, ReadsBackWhatItWritesIncludingMapOrderAndNulls) {
  const Event original = CustomEvent();
  const Event read = EventJson::Deserialize(EventJson::Serialize(original));
  EXPECT_EQ(EventJson::Serialize(read), EventJson::Serialize(original));
  ASSERT_TRUE(read.p.has_value());
  EXPECT_EQ(read.p->begin()->first, "zeta");
}

TEST(EventJsonTest, MatchesMembersByNameIgnoresUnknownOnesAndLeavesMissingOnesEmpty) {
  // Members come out of order, with an unknown nested one between them and white space around the
  // object.
  const Event ev = EventJson::Deserialize(R"( {"e":"l","extra":[1,{"x":2}],"t":-5,"d":{"app_version":"1.0"}} )");
  EXPECT_EQ(ev.t, -5);
  EXPECT_EQ(ev.e, "l");
  EXPECT_FALSE(ev.u.has_value());
  EXPECT_FALSE(ev.s.has_value());
  EXPECT_FALSE(ev.p.has_value());
  ASSERT_TRUE(ev.d.has_value());
  EXPECT_EQ(*ev.d->Find("app_version"), "1.0");
}

TEST(EventJsonTest, RefusesTextThatIsNotAnEventWithAFormatError) {
  // Among these, 18446744073709551615 is 2^64 - 1 and does not fit a signed 64-bit time. The last
  // text holds a byte that is not UTF-8, which reading refuses although writing replaces it.
  for (const char* bad :
       {"", "not json", "[]", "\"text\"", R"({"t":"12"})", R"({"t":1.5})", R"({"t":18446744073709551615})",
        R"({"u":5})", R"({"s":"x"})", R"({"p":{"k":1}})", R"({"d":{"k":["v"]}})", R"({"t":1)", "{\"u\":\"\xFF\"}"}) {
    EXPECT_THROW(EventJson::Deserialize(bad), sys::FormatException) << bad;
  }
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Analytics::SDK
