/*
 * Checks how events reach their listeners, first on a dispatcher of its own and then through the
 * static bridge, which carries UI events and game events separately.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Shell/UI/UIBridge.h"

namespace Plovix::Shell {
namespace {

TEST(EventDispatcherTest, CallsEachCallbackOnceInOrderOverACopy) {
  EventDispatcher<UIEvent> dispatcher;
  std::vector<std::string> calls;
  // Declared before the first callback, which captures it in order to remove it during a dispatch.
  EventCallback second = [&](const std::shared_ptr<const EventParameters>&) { calls.push_back("second"); };
  EventCallback first = [&](const std::shared_ptr<const EventParameters>& parameters) {
    calls.push_back("first:" + std::to_string(*parameters->at("n").As<int>()));
    dispatcher.RemoveEvent(UIEvent::TrashDrop, second);
  };
  dispatcher.RegisterEvent(UIEvent::TrashDrop, first);
  // The repeated registration is ignored, so "first:7" appears once. During that round the second
  // callback is removed but still runs, because the round works on a copy; the next round yields
  // only "first:8".
  dispatcher.RegisterEvent(UIEvent::TrashDrop, first);
  dispatcher.RegisterEvent(UIEvent::TrashDrop, second);
  dispatcher.OnEvent(UIEvent::TrashExit);
  dispatcher.OnEvent(UIEvent::TrashDrop, std::make_shared<const EventParameters>(EventParameters{{"n", 7}}));
  dispatcher.OnEvent(UIEvent::TrashDrop, std::make_shared<const EventParameters>(EventParameters{{"n", 8}}));
  EXPECT_EQ(calls, (std::vector<std::string>{"first:7", "second", "first:8"}));
}

TEST(UIBridgeTest, KeepsTheTwoEventKindsApart) {
  int gameCalls = 0;
  const EventCallback listener = [&](const std::shared_ptr<const EventParameters>& parameters) {
    EXPECT_EQ(parameters, nullptr);
    ++gameCalls;
  };
  UIBridge::AddListener(GameEvent::GameLost, listener);
  UIBridge::PublishEvent(UIEvent::PlayClicked);
  UIBridge::PublishEvent(GameEvent::GameLost);
  // The bridge outlives the test and the listener refers to a local counter, so it must be removed
  // before the test returns.
  UIBridge::RemoveListener(GameEvent::GameLost, listener);
  UIBridge::PublishEvent(GameEvent::GameLost);
  EXPECT_EQ(gameCalls, 1);
}

}  // namespace
}  // namespace Plovix::Shell
