// The in-game store: the game time stands still while it is shown, its funnel names the screen it was
// opened from, and a remove-ads purchase tells the game.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Time.h"
#include "Engine/Testing/EngineTest.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Core/Store/InGameStoreMenu.h"
#include "Game/Shell/Menus/GenericPopup.h"
#include "Game/Shell/Menus/MenuManager.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"
#include "Game/Shell/Store/StoreConfig.h"
#include "Game/Shell/Testing/StoreScreenDoubles.h"

namespace Plovix::Game {
namespace {

using Shell::MenuSystem::Menu;
using Shell::MenuSystem::MenuType;

// Completes its presentation within the call, so the manager waits for no animation of the root.
class RootScreen final : public Menu {
 public:
  RootScreen() : Menu(MenuType::InGame) {}
  void Present(std::function<void()> onComplete) override { onComplete(); }
};

class Listener final : public MessageBus::Subscriber {
 public:
  void OnEvent(const MessageBus::Event& event) override { topics.push_back(event.topic); }
  std::vector<MessageBus::Topic> topics;
};

class InGameStoreMenuTest : public stavo::testing::EngineTest {
 protected:
  // The bus is bound before any menu exists. Store and popup are added to objects that are already
  // inactive, and the manager comes last, when all three menus are children of its object. The
  // single step gives the new components one frame before a test begins.
  InGameStoreMenuTest() {
    Shell::PlovixServiceProvider::Bind<MessageBus>(bus);
    bus->Subscribe(MessageBus::Topic::STORE_REMOVE_ADS, listener);
    stavo::SceneObject& menus = NewObject("Menus");
    const auto child = [&](const char* name) -> stavo::SceneObject& {
      stavo::SceneObject& object = NewObject(name);
      object.GetTransform().SetParent(&menus.GetTransform(), false);
      return object;
    };
    root = child("Game").AddComponent<RootScreen>();
    stavo::SceneObject& storeObject = child("Store");
    storeObject.SetActive(false);
    storeMenu = storeObject.AddComponent<InGameStoreMenu>();
    stavo::SceneObject& popupObject = child("Message");
    popupObject.SetActive(false);
    popupObject.AddComponent<Shell::MenuSystem::GenericPopup>(MenuType::GenericPopup, true);
    manager = menus.AddComponent<Shell::MenuSystem::MenuManager>(Shell::MenuSystem::MenuManager::Settings{root, {}});
    Host().Step();
  }
  // The service registry and the time scale are static and outlive the fixture. A test may end
  // with the store still open and the scale at 0, so it goes back to 1 here.
  ~InGameStoreMenuTest() override {
    Shell::PlovixServiceProvider::UnBind<MessageBus>();
    stavo::Time::SetTimeScale(1);
  }

  // The flag has to be set before the menu is presented, because it decides the screen name in the
  // funnel: false gives "ingame", true gives "endgame".
  void Open(bool fromGameOver) {
    storeMenu->didGameFinish = fromGameOver;
    manager->PresentMenu(MenuType::InGameStore);
    Host().RunFrames(60);
  }

  Shell::Testing::StoreScreenServices services;
  std::shared_ptr<MessageBus> bus = std::make_shared<MessageBus>();
  Listener listener;
  stavo::Ref<RootScreen> root;
  stavo::Ref<InGameStoreMenu> storeMenu;
  stavo::Ref<Shell::MenuSystem::MenuManager> manager;
};

TEST_F(InGameStoreMenuTest, TheGameStandsStillWhileTheStoreIsShown) {
  Open(false);
  EXPECT_EQ(stavo::Time::timeScale(), 0.0F);
  EXPECT_EQ(services.Funnel("storeOpen"),
            (Shell::Testing::StoreScreenServices::Entries{{"type", "storeOpen"}, {"screen", "ingame"}, {"item", ""}}));
  // No frame runs between Pop and the check, so the scale must be restored within the call itself.
  manager->Pop();
  EXPECT_EQ(stavo::Time::timeScale(), 1.0F);
}

TEST_F(InGameStoreMenuTest, ARemoveAdsPurchaseFromTheGameOverStoreTellsTheGame) {
  Open(true);
  // This only starts the purchase; the store double finishes it in Complete, and the frames after
  // that let the result reach the bus and the funnel.
  storeMenu->OnBuyRemoveAds();
  services.store->Complete();
  Host().RunFrames(5);
  EXPECT_EQ(listener.topics, std::vector<MessageBus::Topic>{MessageBus::Topic::STORE_REMOVE_ADS});
  EXPECT_EQ(services.Funnel("success"), (Shell::Testing::StoreScreenServices::Entries{
                                            {"type", "success"}, {"screen", "endgame"}, {"item", "remove_ads"}}));
}

}  // namespace
}  // namespace Plovix::Game
