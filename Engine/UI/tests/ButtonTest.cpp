// A click reaches a button's listeners only while the button takes clicks and the current event system
// handles UI input.

#include "Engine/UI/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Host/Engine.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/UI/EventSystem.h"

namespace stavo {
namespace {

// Starts each test with one event system and a button whose two listeners write to clicks, which
// thus records both whether and in what order they ran.
class ButtonTest : public testing::EngineTest {
 protected:
  ButtonTest() {
    events = NewObject("EventSystem").AddComponent<EventSystem>();
    button = NewObject("Button").AddComponent<Button>();
    button->AddClickListener([this] { clicks.push_back("first"); });
    button->AddClickListener([this] { clicks.push_back("second"); });
  }

  Ref<EventSystem> events;
  Ref<Button> button;
  std::vector<std::string> clicks;
};

TEST_F(ButtonTest, AClickCallsTheListenersInOrderAndRemovedListenersNoMore) {
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(clicks, (std::vector<std::string>{"first", "second"}));

  button->RemoveAllClickListeners();
  // Click tells whether the click was accepted, not whether anyone listened: it is true with no
  // listeners left.
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(ButtonTest, AListenerAddedDuringAClickCountsFromTheNextClick) {
  // The first click only registers the inner listener. The second runs it after the two of the
  // fixture, so "late" comes last.
  button->AddClickListener([this] { button->AddClickListener([this] { clicks.push_back("late"); }); });
  button->Click();
  EXPECT_EQ(clicks, (std::vector<std::string>{"first", "second"}));
  button->Click();
  EXPECT_EQ(clicks.back(), "late");
}

TEST_F(ButtonTest, NoClickGetsThroughWhileTheButtonOrTheUiInputIsOff) {
  // Since clicks is never cleared, each check also covers the blocked attempts before it.
  const auto Blocked = [this](const char* why) {
    EXPECT_FALSE(button->Click()) << why;
    EXPECT_TRUE(clicks.empty()) << why;
  };
  button->SetInteractable(false);
  Blocked("not interactable");
  button->SetInteractable(true);

  button->GetSceneObject().SetActive(false);
  Blocked("hidden");
  button->GetSceneObject().SetActive(true);

  EventSystem::current()->SetEnabled(false);
  EXPECT_FALSE(EventSystem::IsHandlingInput());
  Blocked("UI input switched off");
  // This works only because a disabled event system stays the current one; IsHandlingInput is what
  // turned false.
  EventSystem::current()->SetEnabled(true);

  GetEngine().DestroyImmediate(events);
  EXPECT_FALSE(EventSystem::current());
  Blocked("no event system");

  // A new event system alone restores the clicks, which shows that the button itself had been left
  // clickable.
  NewObject("Another").AddComponent<EventSystem>();
  EXPECT_TRUE(button->Click());
}

TEST_F(ButtonTest, TheEventSystemEnabledLastIsTheCurrentOne) {
  const auto second = NewObject("Second").AddComponent<EventSystem>();
  EXPECT_EQ(EventSystem::current(), second);
  // Switching off and on again makes the older system the one enabled last.
  events->SetEnabled(false);
  events->SetEnabled(true);
  EXPECT_EQ(EventSystem::current(), events);
}

}  // namespace
}  // namespace stavo
