/*
 * Checks against a running engine which writes survive a restart. Each test writes through one
 * service, restarts the engine, then reads through a new service whose caches are empty, so what
 * it returns comes from the preferences or the default.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Host/Valstash.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/Persistence/tests/PersistenceTestSupport.h"

namespace TovelGames::Framework::Services::Persistence {
namespace {

using Testing::EngineInFolder;
using Testing::NewPreferencesPersistence;

// Each value differs from the default used when reading back, so a lost write shows. 9876543210
// does not fit in 32 bits, and 0.75 is exact in binary, so plain equality works.
void WriteEveryKind(IPersistencyService& service, bool flush) {
  service.SetFloat("volume", 0.75f, flush);
  service.SetLong("highscore", 9876543210, flush);
  service.SetInt("level", 12, flush);
  service.SetString("gameState", R"({"board":[1,2,3]})", flush);
  service.SetBool("tutorialDone", true, flush);
}

class PersistenceRestartTest : public ::testing::Test {
 protected:
  EngineInFolder engine_;
};

TEST_F(PersistenceRestartTest, DurableWritesAreReadBackByTheNextRun) {
  struct Case {
    const char* name;
    std::function<void()> write;
    // Whether the next run should find the values.
    bool kept;
  };
  const std::vector<Case> cases = {
      {"each write flushed", [] { WriteEveryKind(*NewPreferencesPersistence(), true); }, true},
      {"PersistData after the writes",
       [] {
         auto service = NewPreferencesPersistence();
         WriteEveryKind(*service, false);
         service->PersistData();
       },
       true},
      {"the container destroying the service",
       [] {
         Core::ServiceLocator locator;
         locator.LoadServices(Core::ServiceBatch().Add<IPersistencyService>(NewPreferencesPersistence()));
         WriteEveryKind(*locator.GetService<IPersistencyService>(), false);
         // Nothing else in this case saves: the writes are unflushed, so they last only if this
         // reaches the service's Destroy, which calls PersistData.
         locator.Destroy();
       },
       true},
      {"nothing saved", [] { WriteEveryKind(*NewPreferencesPersistence(), false); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one engine folder. Without this saved wipe, "nothing saved" would find the
    // values of the case before it.
    stavo::Valstash::DeleteAll();
    stavo::Valstash::Save();
    c.write();
    engine_.Restart();

    auto next = NewPreferencesPersistence();
    EXPECT_EQ(next->HasKey("level"), c.kept);
    EXPECT_EQ(next->GetFloat("volume", 0), c.kept ? 0.75f : 0);
    EXPECT_EQ(next->GetLong("highscore", 0), c.kept ? 9876543210 : 0);
    EXPECT_EQ(next->GetInt("level", 0), c.kept ? 12 : 0);
    EXPECT_EQ(next->GetString("gameState", std::nullopt),
              c.kept ? std::optional<std::string>(R"({"board":[1,2,3]})") : std::nullopt);
    EXPECT_EQ(next->GetBool("tutorialDone", false), c.kept);
  }
}

TEST_F(PersistenceRestartTest, AWriteThePreferencesRefuseStaysCachedForTheRunOnly) {
  auto service = NewPreferencesPersistence();
  service->SetInt("k", 1, true);
  // "k" is already held as an int. The store does not take the text, yet the call returns normally
  // and the text stays in the string cache.
  service->SetString("k", "x", true);

  EXPECT_EQ(service->GetString("k", "d"), "x");
  EXPECT_EQ(stavo::Valstash::GetInt("k", 0), 1);

  engine_.Restart();
  auto next = NewPreferencesPersistence();
  // The store still has "k", but as an int, so asking for a text gives the default "d".
  EXPECT_EQ(next->GetString("k", "d"), "d");
  EXPECT_EQ(stavo::Valstash::GetInt("k", 0), 1);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Persistence
