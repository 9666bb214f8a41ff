/*
 * Checks the stored player id and consent time, and the two manager decisions that rest on them:
 * whether to clear the SDK session and whether to restore one. The tests write the preference keys
 * directly, call the code, and then compare the result or read the keys back. The table tests
 * rewrite both keys for each row, so no row depends on the one before it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Engine/Core/Console.h"
#include "Engine/Host/Valstash.h"
#include "Sdk/Ads/Engine/tests/ConsentTestSupport.h"

namespace Qalvi::QADE::testing {
namespace {

using Time = std::optional<sys::DateTime>;
using Text = std::optional<std::string>;

// The two times lie 360,000 ms, or six minutes, apart; the tables only rely on their order.
const sys::DateTime kEarlier = sys::DateTime::FromUnixMilliseconds(1'700'000'000'000);
const sys::DateTime kLater = sys::DateTime::FromUnixMilliseconds(1'700'000'360'000);

class ConsentManagementStorageTests : public ConsentTest {
 protected:
  // What the preferences hold, as "player@milliseconds" ("-" for an absent key).
  static std::string Stored() {
    return stavo::Valstash::GetString(ConsentManagementStorage::PlayerIdKey, std::nullopt).value_or("-") + "@" +
           stavo::Valstash::GetString(ConsentManagementStorage::LastUpdatedKey, std::nullopt).value_or("-");
  }
  // Writes the keys without going through the storage class, so its rules for refusing a write
  // can't get in the way of the setup. The time is kept as decimal text of its Unix milliseconds:
  // kEarlier becomes "1700000000000".
  void Store(const Text& playerId, const Time& lastUpdated) {
    stavo::Valstash::SetString(ConsentManagementStorage::PlayerIdKey, playerId);
    stavo::Valstash::SetString(ConsentManagementStorage::LastUpdatedKey,
                               lastUpdated ? std::optional(std::to_string(lastUpdated->ToUnixMilliseconds())) : std::nullopt);
  }

  ConsentManagementStorage storage_;
};

TEST_F(ConsentManagementStorageTests, FlushWritesOnlyANewPlayerOrALaterTime) {
  struct Case {
    const char* name;
    Text storedPlayer;
    Time storedTime;
    Text player;
    Time time;
    std::string expected;
  };
  // A write needs both a player that is not blank and a time; if either is absent, both keys keep
  // their old values. For the same player the time may only move forward, so kEarlier does not
  // replace a stored kLater. Times are not compared across players: p2 with kEarlier replaces p1
  // with kLater.
  const Case cases[] = {
      {"nothing stored", std::nullopt, std::nullopt, "p1", kEarlier, "p1@1700000000000"},
      {"same player, same time", "p1", kEarlier, "p1", kEarlier, "p1@1700000000000"},
      {"same player, earlier time", "p1", kLater, "p1", kEarlier, "p1@1700000360000"},
      {"same player, later time", "p1", kEarlier, "p1", kLater, "p1@1700000360000"},
      {"same player, no stored time", "p1", std::nullopt, "p1", kEarlier, "p1@1700000000000"},
      {"other player, earlier time", "p1", kLater, "p2", kEarlier, "p2@1700000000000"},
      {"blank player", "p1", kEarlier, "  ", kLater, "p1@1700000000000"},
      {"no player", "p1", kEarlier, std::nullopt, kLater, "p1@1700000000000"},
      {"no time", "p1", kEarlier, "p2", std::nullopt, "p1@1700000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Store(c.storedPlayer, c.storedTime);
    storage_.Flush(c.player, c.time);
    EXPECT_EQ(Stored(), c.expected);
  }
}

TEST_F(ConsentManagementStorageTests, AFlushSurvivesARestartAndIsLoggedWithTheStoredValues) {
  stavo::ConsoleCapture console;
  storage_.Flush("p1", kEarlier);
  // The preferences have to be saved before the host is started anew below, because the values
  // read afterwards are expected to come from what was saved.
  stavo::Valstash::Save();

  EXPECT_EQ(console.Texts().back(),
            "[] ConsentManagementStorage: Flushed PlayerId: \"p1\" and LastUpdated: \"11/14/2023 22:13:20 +00:00\" to storage");
  StartHost(Config());
  EXPECT_EQ(storage_.PlayerId(), "p1");
  EXPECT_EQ(storage_.LastUpdated(), kEarlier);
}

TEST_F(ConsentManagementStorageTests, AStoredTimeThatIsNoNumberReadsAsNoneSilentlyAndAMissingOneWithAnInfoLine) {
  stavo::ConsoleCapture console;
  // Text that does not parse as a number gives the same result as a missing key, but without a log
  // line. Only the missing key is announced, as the second half shows.
  stavo::Valstash::SetString(ConsentManagementStorage::LastUpdatedKey, "yesterday");
  EXPECT_EQ(storage_.LastUpdated(), std::nullopt);
  EXPECT_TRUE(console.Texts().empty());

  storage_.Clear();
  EXPECT_EQ(Stored(), "-@-");
  // Drops whatever was logged up to here, so the comparison below sees only the line that reading
  // LastUpdated writes.
  console.Clear();
  EXPECT_EQ(storage_.LastUpdated(), std::nullopt);
  EXPECT_EQ(console.Texts(),
            std::vector<std::string>{"[] ConsentManagementStorage: There is no value available for LastUpdated"});
}

TEST_F(ConsentManagementStorageTests, TheSessionIsClearedForAnotherPlayerOrAStoredConsentWhenTheServerKnowsNoSession) {
  struct Case {
    const char* name;
    Text storedPlayer;
    Time storedTime;
    Text player;
    Text controllerId;
    bool expected;
  };
  // A controller id from the server rules out clearing, even for a new player; null, empty and
  // blank ids all count as none. Without one, the session is cleared if the player differs from
  // the stored one or if a consent time is stored. So p1 on top of a stored p1 gives true with
  // kEarlier stored and false with no time. An absent player matches an absent stored player.
  const Case cases[] = {
      {"no stored player, new player, no controller id", std::nullopt, std::nullopt, "p1", std::nullopt, true},
      {"no stored player, new player, a controller id", std::nullopt, std::nullopt, "p1", "c1", false},
      {"other player", "p1", kEarlier, "p2", "", true},
      {"same player with a stored time", "p1", kEarlier, "p1", " ", true},
      {"same player without a stored time", "p1", std::nullopt, "p1", std::nullopt, false},
      {"no player, none stored", std::nullopt, std::nullopt, std::nullopt, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Store(c.storedPlayer, c.storedTime);
    ConsentManagementConfiguration config = UsercentricsConfiguration();
    config.ControllerId = c.controllerId;
    EXPECT_EQ(Manager()->ShouldClearUserSession(c.player, config), c.expected);
  }
}

TEST_F(ConsentManagementStorageTests, TheSessionIsRestoredForAnotherPlayerOrANewerOrUnknownConsentTime) {
  struct Case {
    const char* name;
    Text storedPlayer;
    Time storedTime;
    Text player;
    Text controllerId;
    Time serverTime;
    bool expected;
  };
  // A missing or blank controller id decides first: there is nothing to restore, even for another
  // player. A different player then gives true whatever the times are, as with kLater stored and
  // kEarlier from the server. For the same player the result is false only when both times are
  // known and the server's is not later; equal times therefore give false, and either time missing
  // gives true.
  const Case cases[] = {
      {"no controller id", std::nullopt, std::nullopt, "p1", std::nullopt, kLater, false},
      {"blank controller id", "p2", kEarlier, "p1", "  ", kLater, false},
      {"other player", "p2", kLater, "p1", "c1", kEarlier, true},
      {"same player, no server time", "p1", kEarlier, "p1", "c1", std::nullopt, true},
      {"same player, no stored time", "p1", std::nullopt, "p1", "c1", kEarlier, true},
      {"same player, later server time", "p1", kEarlier, "p1", "c1", kLater, true},
      {"same player, same time", "p1", kEarlier, "p1", "c1", kEarlier, false},
      {"same player, earlier server time", "p1", kLater, "p1", "c1", kEarlier, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Store(c.storedPlayer, c.storedTime);
    ConsentManagementConfiguration config = UsercentricsConfiguration();
    config.ControllerId = c.controllerId;
    config.LastUpdated = c.serverTime;
    EXPECT_EQ(Manager()->ShouldRestore(c.player, config), c.expected);
  }
}

}  // namespace
}  // namespace Qalvi::QADE::testing
