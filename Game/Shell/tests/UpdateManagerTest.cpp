/*
 * These tests check when the update manager offers a new version, by comparing the version a
 * configuration requires with the one the engine's application reports. BindAndStart puts both
 * managers in the registry and starts it, which already runs a first check. A subscribed listener
 * collects the offers in offers_, and raising the configuration's fetch event makes the manager
 * check again. Opened store links end up in a recording opener.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/UrlOpener.h"
#include "Engine/Testing/EngineTest.h"
#include "Game/Shell/NetConfig/NetConfigManager.h"
#include "Game/Shell/NetConfig/UpdateManager.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Core/Infra/DefaultApplicationInfo.h"

namespace Plovix::Shell {
namespace {

using TovelGames::Framework::Core::Infra::ApplicationInfo;
using TovelGames::Framework::Core::Infra::DefaultApplicationInfo;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A configuration that requires other versions than the fixed one.
class RequiringConfig final : public NetConfigManager {
 public:
  explicit RequiringConfig(ForceUpdateVersions versions) : versions_(std::move(versions)) {}
  ForceUpdateVersions forceUpdateVersion() const override { return versions_; }

 private:
  ForceUpdateVersions versions_;
};

// The map holds a single entry for Android, the platform whose requirement these tests expect to
// count.
std::shared_ptr<NetConfigManager> Requiring(const std::string& androidVersion) {
  return std::make_shared<RequiringConfig>(NetConfigManager::ForceUpdateVersions{{"Android", androidVersion}});
}

// The registry is process-wide: each test leaves it empty and not started.
class UpdateManagerTest : public stavo::testing::EngineTest {
 protected:
  UpdateManagerTest() {
    stavo::EngineConfig config = Config();
    // The opener has to be in the configuration before the host starts, as the configuration is
    // moved into it there.
    config.urlOpener = opener_;
    StartHost(std::move(config));
    // The application's facts straight from the engine, without the Android bridge.
    ApplicationInfo::SetPlatformApplicationInfo(std::make_unique<DefaultApplicationInfo>());
  }
  ~UpdateManagerTest() override {
    // Some tests bind no configuration or have already unbound a manager, hence the HasService
    // guards. The update manager goes first because unbinding it drops its subscription to the
    // configuration.
    if (PlovixServiceProvider::HasService<UpdateManager>()) PlovixServiceProvider::UnBind<UpdateManager>();
    if (PlovixServiceProvider::HasService<NetConfigManager>()) PlovixServiceProvider::UnBind<NetConfigManager>();
    PlovixServiceProvider::Destroy();
    ApplicationInfo::SetPlatformApplicationInfo(nullptr);
  }

  void Install(const std::string& version) { GetEngine().GetApplication().version = version; }

  // As the menu scene does: bind both managers, then start the registry.
  std::shared_ptr<UpdateManager> BindAndStart(std::shared_ptr<NetConfigManager> config, bool withListener) {
    // A null configuration is simply not bound, which gives the test without a configuration its
    // setup.
    if (config) PlovixServiceProvider::Bind<NetConfigManager>(std::move(config));
    auto manager = std::make_shared<UpdateManager>();
    // Subscribing before StartServices lets the listener hear the check made at start; without it,
    // an update found there waits for a later check.
    if (withListener) Listen(*manager);
    PlovixServiceProvider::Bind<UpdateManager>(manager);
    PlovixServiceProvider::StartServices();
    return manager;
  }

  void Listen(UpdateManager& manager) {
    manager.OnUpdateAvailable().Subscribe([this](const std::string& version) { offers_.push_back(version); });
  }

  std::shared_ptr<stavo::RecordingUrlOpener> opener_ = std::make_shared<stavo::RecordingUrlOpener>();
  std::vector<std::string> offers_;
};

TEST_F(UpdateManagerTest, TheFixedConfigurationNeverOffersAnUpdate) {
  Install("0.0.1");
  // The base configuration is used as it is, with an installed version so low that almost any
  // requirement would exceed it.
  auto manager = BindAndStart(std::make_shared<NetConfigManager>(), true);
  manager->CheckForUpdateAvailability();
  EXPECT_FALSE(manager->isUpdateAvailable());
  EXPECT_THAT(offers_, IsEmpty());
}

TEST_F(UpdateManagerTest, AnUpdateFoundWithoutListenersIsOfferedToTheFirstListenerOnce) {
  Install("1.9.3");
  // The check at start finds 2.0 above 1.9.3 but has nobody to tell, so the update counts as
  // available while didNotifyListeners stays false.
  auto manager = BindAndStart(Requiring("2.0"), false);
  EXPECT_TRUE(manager->isUpdateAvailable());
  EXPECT_FALSE(manager->didNotifyListeners());

  Listen(*manager);
  manager->CheckForUpdateAvailability();
  // The first check delivered the offer and set didNotifyListeners, so this second one must not
  // add another "2.0".
  manager->CheckForUpdateAvailability();
  EXPECT_THAT(offers_, ElementsAre("2.0"));
  EXPECT_TRUE(manager->didNotifyListeners());
}

TEST_F(UpdateManagerTest, AFetchedConfigurationRunsTheCheckAgain) {
  Install("1.9.3");
  auto config = Requiring("2.0");
  auto manager = BindAndStart(config, false);
  Listen(*manager);
  // No check is called by hand here; the offer can only come from the manager's subscription to
  // this event.
  config->OnFetchConfig().Raise();
  EXPECT_THAT(offers_, ElementsAre("2.0"));
}

TEST_F(UpdateManagerTest, AfterTheMenuHandledTheOfferNoCheckNotifies) {
  Install("1.0");
  auto config = Requiring("2.0");
  auto manager = BindAndStart(config, false);
  ASSERT_TRUE(manager->isUpdateAvailable());
  // Handling the offer by hand silences both ways to a notification tried below: a direct check
  // and one set off by a fetch.
  manager->OnHandleUpdateManually();
  Listen(*manager);
  manager->CheckForUpdateAvailability();
  config->OnFetchConfig().Raise();
  EXPECT_THAT(offers_, IsEmpty());
}

TEST_F(UpdateManagerTest, OffersOnlyWhenBothVersionsParseAndTheInstalledOneIsLower) {
  struct Case {
    NetConfigManager::ForceUpdateVersions required;
    std::string installed;
    bool offered;
  };
  const Case cases[] = {
      {{{"Android", "1.9.3"}}, "1.9.3", false},
      {{{"Android", "2.0"}}, "2.0.0", false},
      {{{"Android", "2.0.0"}}, "2.0", false},
      {{{"Android", "1.10"}}, "1.9.9", true},
      {{{"Android", "1.9"}}, "1.10", false},
      {{{"Android", "2.0.0.1"}}, "2.0", true},
      {{{"Android", "0"}}, "1.0", false},
      {{{"Android", "2"}}, "1.0", false},
      {{{"Android", "2.0.0.0.1"}}, "1.0", false},
      {{{"Android", "2.x"}}, "1.0", false},
      {{{"Android", "2..0"}}, "1.0", false},
      {{{"Android", "2.0."}}, "1.0", false},
      {{{"Android", "2147483648.0"}}, "1.0", false},
      {{{"Android", "2147483647.0"}}, "1.0", true},
      {{{"Android", ""}}, "1.0", false},
      {{{"Android", "2.0"}}, "", false},
      {{{"Android", "2.0"}}, "1.0-beta", false},
      {{{"Android", "2.0"}}, "+1.0", false},
      {{{"Android", "2.0"}}, " 1.0", false},
      {{{"Android", "2.0"}}, "1.-1", false},
      {{{"iOS", "9.0"}}, "1.0", false},
  };
  for (const Case& c : cases) {
    // begin() of an empty map must not be dereferenced, hence the check before the label is built.
    const std::string label = (c.required.empty() ? "" : c.required.begin()->second) + " over " + c.installed;
    // The fixture's list is shared by all the rounds, so an earlier offer would spoil the count.
    offers_.clear();
    Install(c.installed);
    auto manager = BindAndStart(std::make_shared<RequiringConfig>(c.required), true);
    EXPECT_EQ(manager->isUpdateAvailable(), c.offered) << label;
    EXPECT_EQ(offers_.size(), c.offered ? 1U : 0U) << label;
    // Each round takes the registry down again, so the next case can bind its own managers and get
    // a fresh check at start.
    PlovixServiceProvider::UnBind<UpdateManager>();
    PlovixServiceProvider::UnBind<NetConfigManager>();
    PlovixServiceProvider::Destroy();
  }
}

TEST_F(UpdateManagerTest, WithoutAConfigurationNothingIsChecked) {
  Install("1.0");
  auto manager = BindAndStart(nullptr, true);
  manager->CheckForUpdateAvailability();
  EXPECT_FALSE(manager->isUpdateAvailable());
}

TEST_F(UpdateManagerTest, AnUnboundManagerNoLongerFollowsTheConfiguration) {
  Install("1.0");
  auto config = Requiring("2.0");
  auto manager = BindAndStart(config, false);
  PlovixServiceProvider::UnBind<UpdateManager>();
  // The test still holds the manager, so the subscription must end through UnBind and not through
  // the manager's destructor.
  EXPECT_EQ(config->OnFetchConfig().Count(), 0U);
}

TEST_F(UpdateManagerTest, TheStorePageIsTheDetailsLinkOfTheBuildsPackageId) {
  // The manager is neither bound nor started, since opening the store page needs only the
  // application's identifier.
  const UpdateManager manager;
  GetEngine().GetApplication().identifier = "com.example.game";
  manager.OpenStorePage();
  // Space, & and = must be percent-encoded, or the identifier would split into further query
  // parameters.
  GetEngine().GetApplication().identifier = "a b&c=d";
  manager.OpenStorePage();
  EXPECT_THAT(opener_->OpenedUrls(), ElementsAre("https://play.google.com/store/apps/details?id=com.example.game",
                                                 "https://play.google.com/store/apps/details?id=a%20b%26c%3Dd"));
}

}  // namespace
}  // namespace Plovix::Shell
