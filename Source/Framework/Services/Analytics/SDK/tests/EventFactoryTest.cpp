/*
 * Builds events through EventFactory and checks the details and payload that each event type gets.
 * The fixture fixes the clock and system information, and opens an empty store from which each
 * Session is made. A session and a configuration then go into CreateEvent, and the result is
 * checked by key order, by single values or as complete JSON. Key order counts because the maps
 * keep it and the JSON shows it.
 */
#include "Source/Framework/Services/Analytics/SDK/EventFactory.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/Exception.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Services/Analytics/SDK/EventJson.h"
#include "Source/Framework/Services/Analytics/SDK/tests/SdkTestSupport.h"

namespace TovelGames::Framework::Services::Analytics::SDK {
namespace {

using Enums::EventType;

// Returns the keys in the map's own order, so a comparison checks the order as well as the set of
// keys.
std::vector<std::string> Keys(const EventMap& map) {
  std::vector<std::string> keys;
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

class EventFactoryTest : public ::testing::Test {
 protected:
  static constexpr std::int64_t kNow = 1'700'000'000;

  stavo::testing::TemporaryFolder folder_;
  // Members are built in this order, so the fixed clock and system information are in place before
  // the store and the configuration are created.
  Testing::ScopedWallClock clock_{kNow};
  Testing::ScopedSystemInfo systemInfo_;
  std::unique_ptr<Libraries::File::DictionaryFile> store_ = Testing::OpenStore(folder_);
  std::shared_ptr<TAConfig> config_ = Testing::TestConfig();
};

TEST_F(EventFactoryTest, TheFirstInstallEventOfAnInstall) {
  const Session session(*store_);
  // The session began at kNow, so two seconds later "st" is "2" while the event time is kNow + 2.
  clock_.Advance(2);
  const Event ev = EventFactory::CreateEvent(session, EventType::Install, std::nullopt, std::nullopt, 0, *config_);

  EXPECT_EQ(ev.t, kNow + 2);
  EXPECT_EQ(ev.e, "i");
  EXPECT_EQ(*ev.s->Find("i"), "1");
  EXPECT_EQ(*ev.s->Find("st"), "2");
  EXPECT_EQ(Keys(*ev.d), (std::vector<std::string>{"idfa_gaid", "idfv", "device", "os", "app_version", "tz"}));
  // Find returns a pointer to an optional: the key is present but its value is null, which differs
  // from a key that is missing.
  EXPECT_FALSE(ev.d->Find("idfa_gaid")->has_value());
  EXPECT_EQ(*ev.d->Find("device"), "Test Phone 7");
  EXPECT_EQ(*ev.d->Find("tz"), "00:00:00");
  EXPECT_FALSE(ev.p.has_value());
  // An install has no payload, and it is written as null, not as an empty object or a left-out
  // member.
  EXPECT_TRUE(EventJson::Serialize(ev).ends_with(",\"p\":null}"));
}

TEST_F(EventFactoryTest, ACustomEventListsCallerParametersThenAdditionsThenOnlineAndTime) {
  // The addition is a function, so the configuration holds a way to get the value instead of the
  // text itself.
  config_->AddToPayload("variant_key", [] { return std::string("B"); });
  const Session session(*store_);
  EventMap parameters;
  parameters.Set("level", std::string("7"));
  const Event ev = EventFactory::CreateEvent(session, EventType::Event, parameters, "level_end", 0, *config_);

  // The whole text is compared to fix the order: the caller's "level", the addition "variant_key",
  // then "o" and "t".
  EXPECT_EQ(
      EventJson::Serialize(ev),
      R"({"t":1700000000,"u":"user-1","a":"app-1","e":"c","s":{"i":"1","st":"0"},)"
      R"("d":{"ev":"level_end","app_version":"2.4.0"},"p":{"level":"7","variant_key":"B","o":"1","t":"1700000000"}})");
}

TEST_F(EventFactoryTest, ACallerParameterWinsOverAnAdditionOfTheSameKeyWithOneWarning) {
  config_->AddToPayload("variant_key", [] { return std::string("addition"); });
  Core::Testing::LogCapture logs;
  const Session session(*store_);
  EventMap parameters;
  parameters.Set("variant_key", std::string("caller"));
  const Event ev = EventFactory::CreateEvent(session, EventType::Event, parameters, "x", 0, *config_);

  // The clash is settled for the caller without an exception, and the addition's value is dropped.
  EXPECT_EQ(*ev.p->Find("variant_key"), "caller");
  EXPECT_EQ(logs.Of(stavo::LogType::Warning),
            (std::vector<std::string>{
                "Key collusion on key: variant_key. Ignoring payload addition, continue with parameter provided."}));
}

TEST_F(EventFactoryTest, RevenueDetailsCarryTheAmountAsSignedDecimalText) {
  const Session session(*store_);
  for (const EventType type : {EventType::Revenue, EventType::ServerRevenue}) {
    // Revenue details hold no "ev", so the name passed here must not show up. The empty parameter
    // map still gives a payload, holding just "o" and "t".
    const Event ev = EventFactory::CreateEvent(session, type, EventMap{}, "ignored", -250, *config_);
    EXPECT_EQ(Keys(*ev.d), (std::vector<std::string>{"amount", "app_version"}));
    EXPECT_EQ(*ev.d->Find("amount"), "-250");
    EXPECT_EQ(Keys(*ev.p), (std::vector<std::string>{"o", "t"}));
  }
  EXPECT_EQ(EventFactory::GetEventTypeName(EventType::ServerRevenue), "s");
  // The cast makes a value outside the enumeration, which must throw instead of giving some
  // default letter.
  EXPECT_THROW(EventFactory::GetEventTypeName(static_cast<EventType>(9)), sys::NotImplementedException);
}

TEST_F(EventFactoryTest, ALoginEventNamesTheSdkVersionAndTheOnlineFlagFollowsTheConfiguration) {
  const Session session(*store_);
  const Event login = EventFactory::CreateEvent(session, EventType::Login, std::nullopt, std::nullopt, 0, *config_);
  EXPECT_EQ(Keys(*login.d), (std::vector<std::string>{"app_version", "sdk_version"}));
  EXPECT_EQ(*login.d->Find("sdk_version"), "4.15.0");

  config_->SetSDKOffline();
  // The flag is read when the event is created: the same session gives "0" once the configuration
  // has gone offline.
  const Event offline = EventFactory::CreateEvent(session, EventType::Event, EventMap{}, "x", 0, *config_);
  EXPECT_EQ(*offline.p->Find("o"), "0");
}

TEST_F(EventFactoryTest, ReservedPayloadKeysFromTheCallerAreADuplicateKeyError) {
  const Session session(*store_);
  // The factory adds "o" and "t" itself. A caller using either one gets an exception, unlike a
  // clash with a payload addition, where the caller's value wins.
  for (const char* reserved : {"o", "t"}) {
    EventMap parameters;
    parameters.Set(reserved, std::string("x"));
    EXPECT_THROW(EventFactory::CreateEvent(session, EventType::Event, parameters, "x", 0, *config_),
                 sys::ArgumentException);
  }
}

TEST_F(EventFactoryTest, ACopyOwnsItsMapsAndKeepsANullPayloadNull) {
  const Session session(*store_);
  const Event install = EventFactory::CreateEvent(session, EventType::Install, std::nullopt, std::nullopt, 0, *config_);
  Event copy = install.Copy();
  EXPECT_FALSE(copy.p.has_value());
  // Changing one map and removing from the other would show in the original if the copy shared
  // either of them.
  copy.s->Set("i", std::string("99"));
  copy.d->Remove("tz");
  EXPECT_EQ(*install.s->Find("i"), "1");
  EXPECT_TRUE(install.d->Contains("tz"));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Analytics::SDK
