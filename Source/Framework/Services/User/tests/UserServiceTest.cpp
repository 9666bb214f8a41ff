#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Base/WhiteSpace.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/FileContents.h"
#include "Source/Framework/Core/Caching/Cache.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/User/UserService.h"
#include "Source/Framework/Services/User/UserServiceConsts.h"

namespace TovelGames::Framework::Services::User {
namespace {

using Core::ServiceBatch;
using Core::ServiceLocator;
using Persistence::IPersistencyService;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::Not;

constexpr const char* kKey = "userService_UserId";
constexpr const char* kDuplicate = "521214d453fe36d20ac094dec9916bbd";
constexpr const char* kStored = "0123456789abcdef0123456789abcdef";
constexpr const char* kCached = "fedcba9876543210fedcba9876543210";
const char* const kIdForm = "[0-9a-f]{32}";

// The service started as tier 1 starts it: with the persistence service over the engine's preferences
// in a fresh folder, and the file cache in that folder. A restart keeps both.
class UserServiceTest : public stavo::testing::EngineTest {
 protected:
  UserServiceTest() { Core::Caching::Cache::SetCacheDirectoryPath(CacheFolder().string()); }
  ~UserServiceTest() override { ServiceLocator::Instance().Destroy(); }

  std::shared_ptr<UserService> Start() {
    ServiceLocator::Instance().Destroy();
    persistence_ = Persistence::Testing::NewPreferencesPersistence();
    service_ = std::make_shared<UserService>();
    service_->UserIdChange.Subscribe([this](UserService&, const std::string& id) { announced_.push_back(id); });
    ServiceLocator::Instance().LoadServices(
        ServiceBatch().Add<IPersistencyService>(persistence_).Add<IUserService>(service_));
    return service_;
  }

  // Before the service starts.
  void Store(const std::string& id) {
    ServiceLocator::Instance().Destroy();
    auto persistence = Persistence::Testing::NewPreferencesPersistence();
    ServiceLocator::Instance().LoadServices(ServiceBatch().Add<IPersistencyService>(persistence));
    persistence->SetString(kKey, id, true);
    ServiceLocator::Instance().Destroy();
  }
  void Cache(const std::string& text) {
    std::filesystem::create_directories(CacheFolder());
    stavo::testing::WriteFile(CacheFile(), text);
  }

  std::optional<std::string> Stored() { return persistence_->GetString(kKey, std::nullopt); }
  // The file's text without the white space at its ends.
  std::optional<std::string> Cached() const {
    if (!std::filesystem::exists(CacheFile())) return std::nullopt;
    return std::string(sys::Trim(stavo::testing::ReadFile(CacheFile())));
  }
  std::filesystem::path CacheFolder() const { return folder_.Path() / "cache"; }
  std::filesystem::path CacheFile() const { return CacheFolder() / "_tcache_userService_UserId_prmnt"; }

  std::shared_ptr<IPersistencyService> persistence_;
  std::shared_ptr<UserService> service_;
  std::vector<std::string> announced_;
};

TEST_F(UserServiceTest, AFreshInstallDrawsAnIdAndKeepsItInBothPlaces) {
  Core::Testing::LogCapture log({&Core::Logging::Logger::Factory::Create<UserService>()});
  auto service = Start();
  const std::string id = service->GetUserId();
  EXPECT_THAT(id, MatchesRegex(kIdForm));
  EXPECT_TRUE(service->IsFirstInstall());
  EXPECT_EQ(Stored(), id);
  EXPECT_EQ(Cached(), id);
  EXPECT_THAT(announced_, ElementsAre(id));
  EXPECT_THAT(log.All(),
              Contains(HasSubstr("User cannot be found in data storage (firstInstall:True). Generated userId: " + id)));
  EXPECT_THAT(stavo::testing::ReadFile(folder_.Path() / "persistent" / "stavo_prefs.json"), HasSubstr(id));

  // The next run finds the same id and is no first install.
  auto again = Start();
  EXPECT_EQ(again->GetUserId(), id);
  EXPECT_FALSE(again->IsFirstInstall());
}

struct RecoveryCase {
  const char* name;
  std::optional<std::string> stored;
  std::optional<std::string> cached;
  // None: a new id.
  std::optional<std::string> expected;
  bool firstInstall;
};

TEST_F(UserServiceTest, RecoveryPrefersTheStoredIdThenTheFileThenANewId) {
  const RecoveryCase cases[] = {
      {"stored, file missing: the file is made again", kStored, std::nullopt, kStored, false},
      {"file only (preferences cleared): trimmed and restored", std::nullopt, std::string(" ") + kCached + "\n",
       kCached, false},
      {"stored and file differ: the stored id wins", kStored, kCached, kStored, false},
      {"stored empty, no file: a new id, yet no first install", "", std::nullopt, std::nullopt, false},
      {"stored empty, file holds one: the file's", "", kCached, kCached, false},
      {"a known duplicate is replaced everywhere", kDuplicate, kDuplicate, std::nullopt, false},
      {"a blank file counts as none", std::nullopt, "  \n", std::nullopt, true},
  };
  for (const RecoveryCase& c : cases) {
    SCOPED_TRACE(c.name);
    Core::Caching::Cache::DeleteAll();
    GetEngine().Preferences().DeleteAll();
    if (c.stored) Store(*c.stored);
    if (c.cached) Cache(*c.cached);
    auto service = Start();
    const std::string id = service->GetUserId();
    if (c.expected) {
      EXPECT_EQ(id, *c.expected);
    } else {
      EXPECT_THAT(id, MatchesRegex(kIdForm));
      EXPECT_NE(id, kDuplicate);
    }
    EXPECT_EQ(service->IsFirstInstall(), c.firstInstall);
    EXPECT_EQ(Stored(), id);
    EXPECT_EQ(Cached(), id);
  }
}

TEST_F(UserServiceTest, TheLogTellsWhyAnIdWasDrawn) {
  Core::Testing::LogCapture log({&Core::Logging::Logger::Factory::Create<UserService>()});
  Store(kDuplicate);
  const std::string replaced = Start()->GetUserId();
  EXPECT_THAT(log.All(), Contains(HasSubstr(std::string("User id is in known duplicate user id's map, so "
                                                        "regenerating [oldUserId:") +
                                            kDuplicate + "], [newUserId: " + replaced + "]")));
  log.Clear();
  Core::Caching::Cache::DeleteAll();
  Store("");
  const std::string drawn = Start()->GetUserId();
  EXPECT_THAT(log.All(), Contains(HasSubstr("(firstInstall:False). Generated userId: " + drawn)));
}

TEST_F(UserServiceTest, BeforeTheStartAnIdLivesInMemoryOnlyUntilTheStartReplacesIt) {
  Store(kStored);
  auto early = std::make_shared<UserService>();
  const std::string inMemory = early->GetUserId();
  EXPECT_THAT(inMemory, MatchesRegex(kIdForm));
  EXPECT_EQ(early->GetUserId(), inMemory);
  EXPECT_FALSE(early->IsFirstInstall());
  EXPECT_EQ(Cached(), std::nullopt);

  persistence_ = Persistence::Testing::NewPreferencesPersistence();
  ServiceLocator::Instance().LoadServices(
      ServiceBatch().Add<IPersistencyService>(persistence_).Add<IUserService>(early));
  EXPECT_EQ(early->GetUserId(), kStored);
}

// Only a start outside the container can lack the persistence service.
TEST_F(UserServiceTest, WithoutPersistenceTheStartDoesNothing) {
  auto service = std::make_shared<UserService>();
  service->Start();
  EXPECT_FALSE(service->IsFirstInstall());
  EXPECT_EQ(Cached(), std::nullopt);
  EXPECT_THAT(service->GetUserId(), MatchesRegex(kIdForm));
}

TEST_F(UserServiceTest, DeleteRemovesOnlyTheFileAndTheNextStartMakesItAgain) {
  const std::string id = Start()->GetUserId();
  service_->Delete();
  EXPECT_EQ(Cached(), std::nullopt);
  EXPECT_EQ(Stored(), id);
  EXPECT_EQ(Start()->GetUserId(), id);
  EXPECT_EQ(Cached(), id);
  EXPECT_THAT(announced_, ElementsAre(id, id));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::User
