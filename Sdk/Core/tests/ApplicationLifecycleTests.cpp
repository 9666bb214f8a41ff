#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Time.h"
#include "Engine/Scene/Component.h"
#include "Engine/Testing/EngineTest.h"
#include "QLogCapture.h"
#include "Sdk/Core/Lifecycle/ApplicationLifecycle.h"

namespace Qalvi::Core::LifecycleTests {

// Reports the engine's callbacks the way the SDK's host object does: pause, and focus as its negation.
class LifecycleForwarder : public stavo::Component {
 public:
  explicit LifecycleForwarder(Util::IApplicationLifecycleProducer& producer) : producer_(producer) {}

 protected:
  void Update() override { producer_.Update(stavo::Time::deltaTime()); }
  void OnApplicationPause(bool paused) override { producer_.Pause(paused); }
  void OnApplicationFocus(bool focused) override { producer_.Pause(!focused); }
  void OnApplicationQuit() override { producer_.Stop(); }
  void OnDestroy() override { producer_.Stop(); }

 private:
  Util::IApplicationLifecycleProducer& producer_;
};

struct FailingStartHandler {
  void operator()() const { throw std::runtime_error("start failed"); }
};

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Util::ApplicationLifecycle;

class ApplicationLifecycleTest : public stavo::testing::EngineTest {
 protected:
  // The engine goes first: destroying the forwarder still reports to the lifecycle.
  ~ApplicationLifecycleTest() override { host_.reset(); }

  void Attach() { NewObject("_QdkController").AddComponent<LifecycleForwarder>(lifecycle_); }

  // Only the error lines of the lifecycle's own logger.
  std::vector<std::string> LifecycleErrors() const {
    std::vector<std::string> errors;
    for (const auto& record : capture_.Records()) {
      if (record.level == QLogger::LogLevel::Error && record.name == "Qalvi.Core.Util.ApplicationLifecycle") {
        errors.push_back(record.message);
      }
    }
    return errors;
  }

  testing::QLogCapture capture_;
  ApplicationLifecycle lifecycle_;
  std::vector<std::string> events_;
};

TEST_F(ApplicationLifecycleTest, RelaysFramesPauseFocusAndQuitFromTheEngine) {
  Attach();
  lifecycle_.AddPaused([&](bool paused) { events_.push_back(paused ? "paused" : "resumed"); });
  lifecycle_.AddStopped([&] { events_.push_back("stopped"); });
  std::vector<float> deltas;
  lifecycle_.AddUpdateHandler([&](float delta) { deltas.push_back(delta); });

  Host().RunFrames(2);
  EXPECT_THAT(deltas, ElementsAre(1.0f / 60, 1.0f / 60));

  Host().InjectPause(true);
  Host().InjectFocus(false);
  Host().Step();
  Host().InjectFocus(true);
  Host().InjectPause(false);
  Host().Step();
  Host().InjectQuit();
  Host().Step();

  EXPECT_THAT(events_, ElementsAre("paused", "paused", "resumed", "resumed", "stopped", "stopped"))
      << "leaving reports pause twice, and quit and destruction both stop";
  EXPECT_THAT(LifecycleErrors(), IsEmpty());
}

TEST_F(ApplicationLifecycleTest, AFailingStartedHandlerIsLoggedAndTheNextStillRuns) {
  lifecycle_.AddStarted([&] { events_.push_back("first"); });
  lifecycle_.AddStarted(FailingStartHandler());
  lifecycle_.AddStarted([&] { events_.push_back("third"); });

  lifecycle_.Start();
  lifecycle_.Start();

  EXPECT_THAT(events_, ElementsAre("first", "third", "first", "third")) << "no phase is kept";
  EXPECT_THAT(LifecycleErrors(),
              ElementsAre("Encountered exception in event handler: Qalvi.Core.LifecycleTests.FailingStartHandler.",
                          "Encountered exception in event handler: Qalvi.Core.LifecycleTests.FailingStartHandler."));
}

TEST_F(ApplicationLifecycleTest, UpdatedRunsFirstThenEachUpdateHandlerEvenAfterOneFails) {
  Attach();
  lifecycle_.AddUpdateHandler([&](float) { events_.push_back("handler"); });
  lifecycle_.AddUpdateHandler([](float) { throw std::runtime_error("frame failed"); });
  const auto twice = [&](float) { events_.push_back("twice"); };
  lifecycle_.AddUpdateHandler(twice);
  const auto second = lifecycle_.AddUpdateHandler(twice);
  lifecycle_.AddUpdated([&](float) { events_.push_back("updated"); });

  Host().Step();
  EXPECT_THAT(events_, ElementsAre("updated", "handler", "twice", "twice"));
  EXPECT_EQ(LifecycleErrors().size(), 1u);

  events_.clear();
  EXPECT_TRUE(lifecycle_.RemoveUpdateHandler(second));
  EXPECT_FALSE(lifecycle_.RemoveUpdateHandler(second));
  Host().Step();
  EXPECT_THAT(events_, ElementsAre("updated", "handler", "twice"));
}

TEST_F(ApplicationLifecycleTest, AnUpdateHandlerMayChangeTheHandlersWithoutBreakingTheFrame) {
  Attach();
  sys::SubscriptionId self = 0;
  self = lifecycle_.AddUpdateHandler([&](float) {
    events_.push_back("once");
    lifecycle_.RemoveUpdateHandler(self);
    lifecycle_.AddUpdateHandler([&](float) { events_.push_back("added"); });
  });
  Host().RunFrames(2);
  EXPECT_THAT(events_, ElementsAre("once", "added"));
  EXPECT_THAT(LifecycleErrors(), IsEmpty());
}

TEST_F(ApplicationLifecycleTest, ReportsWithoutSubscribersDoNothing) {
  lifecycle_.Pause(true);
  lifecycle_.Update(0.5f);
  lifecycle_.Stop();
  EXPECT_THAT(capture_.Records(), IsEmpty());
}

}  // namespace
}  // namespace Qalvi::Core::LifecycleTests
