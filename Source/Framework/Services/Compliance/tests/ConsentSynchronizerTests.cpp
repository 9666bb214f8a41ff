// The synchroniser marks synchronised only the status the back-end received: an answer changed while
// its request was in flight is sent next.

#include "Source/Framework/Services/Compliance/Adapters/ConsentSynchronizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Services/Compliance/Adapters/ConsentStore.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/tests/FakePlatformLayer.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace TovelGames::Framework::Services::Compliance::Adapter {
namespace {

using Consts = ComplianceServiceConsts;

// Tests the synchroniser with a real consent store and back-end requests that are only recorded.
// Recording() builds requests that note their name and keep the success callback, and Answer()
// later runs that callback as the back-end's receipt. Between the two a test can change the stored
// status, which is the situation of interest.
class ConsentSynchronizerTest : public stavo::testing::EngineTest {
 protected:
  // The name is captured by value since the request outlives this call. The failure callback is
  // dropped: requests here either succeed or stay open.
  ConsentSynchronizer::Request Recording(const std::string& name) {
    return [this, name](ConsentSynchronizer::OnSent onSent, ConsentSynchronizer::OnFailed) {
      sent.push_back(name);
      // There is a single slot, so this relies on the synchroniser having one request in flight at
      // a time.
      inFlight = std::move(onSent);
    };
  }
  // The slot is emptied before the callback runs, because the callback may send the next request
  // and fill it again. Clearing it afterwards would lose that request.
  void Answer() { std::exchange(inFlight, nullptr)(); }

  Core::Logging::Logger& logger = Core::Logging::Logger::Factory::Create("ConsentSynchronizerTest");
  std::shared_ptr<Persistence::IPersistencyService> persistence = Persistence::Testing::NewPreferencesPersistence();
  ConsentStore store{{Consts::PersistencyGDPRConsentStatus, Consts::PersistencyGDPRConsentStatusChanged,
                      Consts::PersistencyGDPRConsentStatusSynced, Consts::PersistencyGDPRConsentApplicable,
                      Consts::PersistencyGDPRConsentWasApplicable},
                     persistence, "GDPR", logger};
  Testing::FakePlatformLayer platform;
  std::vector<std::string> sent;
  ConsentSynchronizer::OnSent inFlight;
  ConsentSynchronizer synchronizer{logger, {Recording("accept"), Recording("deny"), "failed: "}};
};

TEST_F(ConsentSynchronizerTest, AStatusChangedWhileItsRequestIsInFlightIsSentBeforeAnythingIsMarkedSynced) {
  store.StoreChangedStatus(ConsentStatus::Accept);
  std::vector<bool> outcomes;
  synchronizer.SyncIfNecessary(store, platform, [&](bool success) { outcomes.push_back(success); });
  store.StoreChangedStatus(ConsentStatus::Deny);  // the player changes their mind meanwhile

  // The receipt is for Accept while the store now holds Deny. Nothing is marked, and the deny
  // request goes out from inside this call.
  Answer();
  EXPECT_FALSE(store.IsSynced());
  EXPECT_TRUE(outcomes.empty());
  Answer();
  EXPECT_TRUE(store.IsSynced());
  EXPECT_EQ(sent, (std::vector<std::string>{"accept", "deny"}));
  // Two requests, but the caller is told once, after the last one.
  EXPECT_EQ(outcomes, (std::vector<bool>{true}));

  // Unchanged: the one request is enough.
  store.StoreChangedStatus(ConsentStatus::Accept);
  synchronizer.SyncIfNecessary(store, platform, {});
  Answer();
  EXPECT_TRUE(store.IsSynced());
  // Accept and deny from the first part plus one accept here; a needless resend would make it
  // four.
  EXPECT_EQ(sent.size(), 3U);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance::Adapter
