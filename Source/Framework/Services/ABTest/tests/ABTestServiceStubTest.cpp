/*
 * Pins an AB-test service that never puts the player in a test: it counts as loaded from the
 * beginning, and a forced exit reports success. The same answers are checked before and after
 * Start, whose one observed effect is the boot-flow event.
 */
#include <gtest/gtest.h>

#include "Source/Framework/Services/ABTest/ABTestService.h"

namespace TovelGames::Framework::Services::ABTest {
namespace {

void ExpectStubAnswers(ABTestService& service) {
  EXPECT_FALSE(service.GetRegisteredTest().has_value());
  EXPECT_FALSE(service.IsInABTest());
  EXPECT_FALSE(service.IsABTestLoading());
  EXPECT_TRUE(service.IsABTestLoaded());
  EXPECT_TRUE(service.ForceToExitCurrentTest());
}

TEST(ABTestServiceStubTest, StartEndsTheBootFlowOncePerHandlerAndAnswersNeverChange) {
  ABTestService service;
  ExpectStubAnswers(service);
  int completions = 0;
  int otherEvents = 0;
  const auto handler = [&](IABTestService& sender) {
    EXPECT_EQ(&sender, &service);
    ++completions;
  };
  const sys::SubscriptionId first = service.OnBootFlowCompleted().Subscribe(handler);
  // The handler is subscribed twice and the first subscription is then removed by its id. One
  // completion therefore shows that Unsubscribe takes away a single registration, not every one
  // with that handler.
  service.OnBootFlowCompleted().Subscribe(handler);
  service.OnRegisterTestSuccess().Subscribe([&](IABTestService&, const ABTestEventArgs&) { ++otherEvents; });
  service.OnRegisterTestFail().Subscribe([&](IABTestService&, const ABTestErrorArgs&) { ++otherEvents; });
  service.OnExitTest().Subscribe([&](IABTestService&, const ABTestEventArgs&) { ++otherEvents; });
  EXPECT_TRUE(service.OnBootFlowCompleted().Unsubscribe(first));
  service.Awake();
  service.Start();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(otherEvents, 0);
  ExpectStubAnswers(service);
}

TEST(ABTestServiceStubTest, StartWithoutHandlersRaisesNothing) {
  ABTestService service;
  service.Awake();
  // Raising the boot-flow event with no subscribers must be harmless.
  EXPECT_NO_THROW(service.Start());
  ExpectStubAnswers(service);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::ABTest
