// Scene parts find the scene's bus through the provider registry.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Host/HeadlessHost.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Game/Core/MessageBus/MessageBus.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"

namespace Plovix::Game {
namespace {

using Shell::PlovixServiceProvider;

// Keeps the bus it subscribed to from Start to OnDestroy, so it unsubscribes from that same bus
// without another lookup.
class ScoreDisplay final : public stavo::Component, public MessageBus::Subscriber {
 public:
  void OnEvent(const MessageBus::Event& event) override { scores.push_back(*event.data->at("score").As<int>()); }
  std::vector<int> scores;

 protected:
  void Start() override {
    bus_ = PlovixServiceProvider::GetService<MessageBus>();
    bus_->Subscribe(MessageBus::Topic::SCORE_UPDATE, *this);
  }
  // The bus is given a reference to this component, so the subscription must end before the
  // component is gone.
  void OnDestroy() override { bus_->Unsubscribe(MessageBus::Topic::SCORE_UPDATE, *this); }

 private:
  std::shared_ptr<MessageBus> bus_;
};

class ScoreSource final : public stavo::Component {
 protected:
  // Looks the bus up on each frame and increments before publishing, so the first score sent is 1.
  void Update() override {
    auto data = std::make_shared<const MessageBus::EventData>(MessageBus::EventData{{"score", ++score_}});
    PlovixServiceProvider::GetService<MessageBus>()->Publish(
        MessageBus::Event(MessageBus::Topic::SCORE_UPDATE, nullptr, data));
  }

 private:
  int score_ = 0;
};

TEST(MessageBusInSceneTest, PartsOfTheSceneTalkThroughTheRegisteredBus) {
  stavo::testing::TemporaryFolder folder;
  stavo::HeadlessHost host(stavo::testing::TestConfig(folder.Path()));
  // The bus is bound before the services start and before any component looks it up.
  PlovixServiceProvider::Bind<MessageBus>(std::make_shared<MessageBus>());
  PlovixServiceProvider::StartServices();

  stavo::Ref<stavo::SceneObject> hud = host.GetEngine().CreateObject("HUD");
  stavo::Ref<ScoreDisplay> display = hud->AddComponent<ScoreDisplay>();
  host.GetEngine().CreateObject("Score")->AddComponent<ScoreSource>();
  // Three frames give exactly 1, 2, 3, so the display had subscribed before the source's first
  // update.
  host.RunFrames(3);
  EXPECT_EQ(display->scores, (std::vector<int>{1, 2, 3}));

  // The display goes while the bus is still bound, and the source keeps publishing for two frames
  // with no one subscribed.
  host.GetEngine().Destroy(hud);
  host.RunFrames(2);
  // The registry is static and outlives the test, so the binding is removed by hand. No frame runs
  // after this, since ScoreSource would look the bus up again.
  PlovixServiceProvider::UnBind<MessageBus>();
  PlovixServiceProvider::Destroy();
  EXPECT_FALSE(PlovixServiceProvider::HasService<MessageBus>());
}

}  // namespace
}  // namespace Plovix::Game
