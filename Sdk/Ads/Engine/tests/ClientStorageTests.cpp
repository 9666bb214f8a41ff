/*
 * Exercises the persistent item store that ad engine responses update: "set" entries write items,
 * "incrBy" entries add to them, and items other than the opt-out vanish once their expiry has
 * passed. Updates go in as JSON, and results come back as serialised text, from GetItems or from
 * what was stored in Valstash. The test owns the wall clock, so lifetimes pass through Advance
 * without waiting. The storage is one shared object; resetting it stands for a new run, which
 * loads the stored text again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Core/Console.h"
#include "Engine/Host/Valstash.h"
#include "Engine/Testing/EngineTest.h"
#include "Sdk/Ads/Engine/AdJson.h"
#include "Sdk/Ads/Engine/ClientStorage.h"
#include "Sdk/Core/JsonUtil/PlainJson.h"

namespace Qalvi::QADE {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

const sys::DateTime kStart(2026, 3, 1, 12, 0, 0, 0, sys::DateTimeKind::Utc);
// An offset other than zero, so that mixing up local time and UTC would show as a two-hour error.
const sys::TimeSpan kOffset = sys::TimeSpan::FromSeconds(2 * 3600);

class ClientStorageTest : public stavo::testing::EngineTest {
 protected:
  ClientStorageTest() {
    // The clock is set before the reset, so whatever the new run takes from it is already the
    // test's time.
    Host().SetWallClock(kStart, kOffset);
    ClientStorage::ResetForNewRun();
  }
  ~ClientStorageTest() override { ClientStorage::ResetForNewRun(); }

  static ClientStorage& Storage() { return ClientStorage::SharedStorage(); }
  static void Update(std::string_view json) { Storage().Update(AdJson::ReadObject(json)); }
  static std::string Items(bool withExpiry) {
    return Core::JsonUtil::PlainJson::Serialize(sys::Object(Storage().GetItems(withExpiry)), false);
  }
  static std::optional<std::string> Stored() {
    return stavo::Valstash::GetString(ClientStorage::PLAYER_PREFS_CLIENT_STORAGE, std::nullopt);
  }
  // The encoded expiry of a live item `seconds` after the test's start.
  static std::int64_t ExpiryAfter(double seconds) {
    // The start is UTC, so the offset is added to get the local time the encoder expects: 12:00
    // becomes 14:00 local, and encoding brings it back to the ticks of 12:00 UTC.
    return EncodeLocalDateTime(
        sys::DateTime(kStart.Ticks() + kOffset.Ticks(), sys::DateTimeKind::Local) + sys::TimeSpan::FromSeconds(seconds));
  }
  static std::optional<std::int64_t> ExpiryOf(const std::string& key) {
    // Held in a local so that the map outlives the pointer Find returns into it.
    const Core::Util::LooseMapPtr items = Storage().GetItems(true);
    const sys::Object* item = items->Find(key);
    if (item == nullptr) return std::nullopt;
    // Requires a found item to be a map with a 64-bit expiration; only an absent key gives
    // nullopt.
    return *(*item->As<Core::Util::LooseMapPtr>())->Find("expiration")->As<std::int64_t>();
  }
  void Advance(double seconds) { Host().AdvanceWallClock(sys::TimeSpan::FromSeconds(seconds)); }
};

TEST_F(ClientStorageTest, TheEncodedFormIsUtcTicksMarkedLocal) {
  const sys::DateTime local = sys::DateTime::Now();
  const auto encoded = static_cast<std::uint64_t>(EncodeLocalDateTime(local));
  // The top two bits hold the kind, binary 10 for local, and the 62 bits below hold the UTC ticks.
  // The local offset is therefore not part of the stored number.
  EXPECT_EQ(encoded >> 62, 0b10U);
  EXPECT_EQ(static_cast<std::int64_t>(encoded & 0x3FFF'FFFF'FFFF'FFFFULL), kStart.Ticks());
  EXPECT_EQ(DecodeLocalDateTime(static_cast<std::int64_t>(encoded)), local);
}

TEST_F(ClientStorageTest, SetItemsLiveTheirLifetimeAndTheOptOutNeverDies) {
  // Four lifetimes: "a" names none and gets the default of 600 seconds, "b" gets its 30, "c" has a
  // text that is no number and falls back to 600, and the opt-out is given 1 second, which must
  // not end it.
  Update(R"({"set":{"a":{"value":"x"},"b":{"value":1,"expiration":30},"ccpa_is_player_opt_out":)"
         R"({"value":true,"expiration":1},"c":{"value":2,"expiration":"soon"}}})");
  EXPECT_EQ(ExpiryOf("a"), ExpiryAfter(600));
  EXPECT_EQ(ExpiryOf("b"), ExpiryAfter(30));
  EXPECT_EQ(ExpiryOf("c"), ExpiryAfter(600));
  // Past the 30 seconds of "b" and the 1 second of the opt-out. The next step brings the total to
  // 631, past the default as well.
  Advance(31);
  EXPECT_EQ(Items(false), R"({"a":{"value":"x"},"ccpa_is_player_opt_out":{"value":true},"c":{"value":2}})");
  Advance(600);
  EXPECT_EQ(Items(false), R"({"ccpa_is_player_opt_out":{"value":true}})");
}

TEST_F(ClientStorageTest, Increments) {
  Update(R"({"set":{"five":{"value":5},"text":{"value":"abc"},"numeric":{"value":"3"},"keep":{"value":5}}})");
  // Time passes between the two updates so that a renewed expiry differs from a kept one: 100 +
  // 600 = 700 against 600.
  Advance(100);
  stavo::ConsoleCapture console;
  // Each entry takes its own path: a plain sum, a text that is no number, two numeric texts that
  // add up to the integer 7, an entry without a value, and a key that does not exist yet and
  // starts from zero.
  Update(R"({"incrBy":{"five":{"value":2,"expiration":50},"text":{"value":1},"numeric":{"value":"4"},)"
         R"("keep":{"expiration":5},"fresh":{"value":2}}})");
  EXPECT_EQ(Items(false), R"({"five":{"value":7},"text":{"value":"abc"},"numeric":{"value":7},"keep":{"value":5},)"
                          R"("fresh":{"value":2}})");
  EXPECT_EQ(ExpiryOf("five"), ExpiryAfter(150));
  // The value "abc" could not be incremented, yet its lifetime starts again.
  EXPECT_EQ(ExpiryOf("text"), ExpiryAfter(700));
  // Without a value the entry is dropped as a whole, so its expiration of 5 has no effect either.
  EXPECT_EQ(ExpiryOf("keep"), ExpiryAfter(600));
  EXPECT_EQ(ExpiryOf("fresh"), ExpiryAfter(700));
  EXPECT_THAT(console.Texts(), ElementsAre(HasSubstr("IncrementBy : value not a value int abc"),
                                           HasSubstr("IncrementBy: value is null 5")));
}

// One entry that is not an object used to stop the update half-way and lose the write.
TEST_F(ClientStorageTest, EntriesThatAreNotObjectsAreSkippedAndTheRestIsWritten) {
  stavo::ConsoleCapture console;
  // The bad entry stands between two good ones, so "late" proves that the loop goes on. Under
  // "incrBy" only "late" is applied, 2 + 5 = 7, and "early" keeps its 1.
  Update(R"({"set":{"early":{"value":1},"bad":3,"late":{"value":2}},"incrBy":{"early":[1],"late":{"value":5}}})");
  EXPECT_EQ(Items(false), R"({"early":{"value":1},"late":{"value":7}})");
  ASSERT_TRUE(Stored().has_value());
  // The stored text is parsed and serialised again, so the comparison rests on content and not on
  // formatting. It must match the form with expiries, which a later run needs.
  EXPECT_EQ(Core::JsonUtil::PlainJson::Serialize(sys::Object(AdJson::ReadObject(Stored())), false), Items(true));
  EXPECT_THAT(console.Texts(),
              ElementsAre(HasSubstr("ClientStorage Update: skipping \"bad\" under \"set\": not an object"),
                          HasSubstr("ClientStorage Update: skipping \"early\" under \"incrBy\": not an object")));
}

TEST_F(ClientStorageTest, EveryGivenResponseIsWrittenAndNoneIsRefused) {
  stavo::ConsoleCapture console;
  Storage().Update(nullptr);
  EXPECT_FALSE(Stored().has_value());
  EXPECT_THAT(console.Texts(), ElementsAre(HasSubstr("ClientStorage Update: ad engine response is null")));
  // A response that changes nothing still causes a write, unlike the null one above, which leaves
  // nothing stored.
  Update("{}");
  EXPECT_EQ(Stored(), std::optional<std::string>("{}"));
}

TEST_F(ClientStorageTest, TheStoreSurvivesARestartWithItsExpiries) {
  Update(R"({"set":{"short":{"value":"s","expiration":60},"long":{"value":{"n":[1,2]},"expiration":3600}}})");
  const std::optional<std::int64_t> longExpiry = ExpiryOf("long");
  // Written out before the host is replaced, so that the new host finds the text.
  stavo::Valstash::Save();
  Advance(120);
  StartHost(Config());
  // The clock is set again on the new host, 120 seconds after the start: past the 60 of "short",
  // well within the 3600 of "long".
  Host().SetWallClock(kStart + sys::TimeSpan::FromSeconds(120), kOffset);
  ClientStorage::ResetForNewRun();

  EXPECT_EQ(Items(false), R"({"long":{"value":{"n":[1,2]}}})");
  // The expiry is a fixed point in time; loading does not start the lifetime again.
  EXPECT_EQ(ExpiryOf("long"), longExpiry);
  // The dead item stays in the stored text until the next update.
  EXPECT_THAT(Stored().value_or(""), HasSubstr("short"));
}

TEST_F(ClientStorageTest, AStoredTextThatCannotBeReadGivesAnEmptyStore) {
  // Text that is no JSON and a list both give an empty store. In the third text only the entry
  // that is not an object is dropped, and "ok" survives.
  for (const char* stored : {"not json", "[1,2]", R"({"n":5,"ok":{"value":1}})"}) {
    stavo::Valstash::SetString(ClientStorage::PLAYER_PREFS_CLIENT_STORAGE, std::string(stored));
    ClientStorage::ResetForNewRun();
    const std::string expected = std::string(stored).find("ok") != std::string::npos ? R"({"ok":{"value":1}})" : "{}";
    EXPECT_EQ(Items(false), expected) << stored;
  }
  // An item without a readable expiry lives the default lifetime from its load.
  EXPECT_EQ(ExpiryOf("ok"), ExpiryAfter(600));
}

TEST_F(ClientStorageTest, TheLastImpressionDetailsOfEachKind) {
  AdImpressionDetails banner;
  banner.impressionId = "imp-1";
  banner.slotName = "banner-slot";
  ClientStorage::SetLastBannerAdImpressionDetails(banner);
  // The two kinds are kept apart: setting the banner's details leaves the full-screen ones absent.
  EXPECT_FALSE(ClientStorage::GetLastFullScreenAdImpressionDetails().has_value());
  ASSERT_TRUE(ClientStorage::GetLastBannerAdImpressionDetails().has_value());
  EXPECT_EQ(ClientStorage::GetLastBannerAdImpressionDetails()->ToString(), banner.ToString());
  ClientStorage::SetLastFullScreenAdImpressionDetails(banner);
  EXPECT_EQ(stavo::Valstash::GetString(ClientStorage::PLAYER_PREFS_FULLSCREEN_IMPRESSION_DETAILS, std::nullopt),
            banner.ToString());
  // Passing nothing removes the details kept before.
  ClientStorage::SetLastBannerAdImpressionDetails(std::nullopt);
  EXPECT_FALSE(ClientStorage::GetLastBannerAdImpressionDetails().has_value());
}

}  // namespace
}  // namespace Qalvi::QADE
