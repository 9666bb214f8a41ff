/*
 * Runs the four buffer types against one event file, with an upload adapter that the test answers
 * by hand. Send queues an event, the buffer uploads the head of the queue, and the answer decides
 * whether the head is removed or stays marked as offline. The three task-based types share one
 * parameterized suite and need host frames to make progress, so those tests step until a condition
 * holds. The sync buffer acts within the call itself and is tested without stepping.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Source/Framework/Services/Analytics/SDK/Adapters/SceneAdapter.h"
#include "Source/Framework/Services/Analytics/SDK/BufferFile.h"
#include "Source/Framework/Services/Analytics/SDK/Buffers/BufferAsync.h"
#include "Source/Framework/Services/Analytics/SDK/Buffers/BufferAsyncThreadOptimized.h"
#include "Source/Framework/Services/Analytics/SDK/Buffers/BufferAsyncThreadOptimizedWithWXINF4275Fix.h"
#include "Source/Framework/Services/Analytics/SDK/Buffers/BufferSync.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"

namespace TovelGames::Framework::Services::Analytics::SDK {
namespace {

using Enums::BufferType;

// An upload adapter whose answers the test gives.
class ManualUpload final : public Adapters::IHttpAdapter {
 public:
  // Holds an upload that has not been answered, with both callbacks, until Answer picks one of
  // them.
  struct Pending {
    Event event;
    Callback onSuccess;
    Callback onFailure;
  };

  void SendEvent(const TAConfig&, const Event& anEvent, Callback onSuccess, Callback onFailure, std::int64_t) override {
    pending.push_back({anEvent, std::move(onSuccess), std::move(onFailure)});
    sent.push_back(anEvent);
  }
  // Attribution goes through the same list, so tests see both kinds of upload in one order.
  void SendAttribution(const TAConfig& config, const Event& ev, Callback onSuccess, Callback onFailure,
                       std::int64_t uid) override {
    SendEvent(config, ev, std::move(onSuccess), std::move(onFailure), uid);
  }

  void Answer(bool success) {
    ASSERT_FALSE(pending.empty());
    // The entry is moved out and erased before its callback runs, because a success can make the
    // buffer send the next event at once, which appends to this same vector.
    Pending answered = std::move(pending.front());
    pending.erase(pending.begin());
    (success ? answered.onSuccess : answered.onFailure)(0);
  }

  std::vector<Pending> pending;
  // Keeps every upload ever handed over, while pending shrinks with each answer; a retry therefore
  // shows up here as a second entry.
  std::vector<Event> sent;
};

Event Custom(const std::string& name, const std::string& version = "2.4.0") {
  Event ev;
  ev.t = 1700000000;
  ev.e = "c";
  ev.d = EventMap{};
  ev.d->Set("ev", name);
  ev.d->Set("app_version", version);
  ev.p = EventMap{};
  ev.p->Set("o", std::string("1"));
  ev.p->Set("t", std::string("1700000000"));
  return ev;
}

std::vector<std::string> Names(const std::vector<Event>& events) {
  std::vector<std::string> names;
  // An event without details, without "ev" or with a null "ev" gives an empty name, so positions
  // still match the events.
  for (const Event& ev : events) names.push_back(ev.d && ev.d->Find("ev") ? ev.d->Find("ev")->value_or("") : "");
  return names;
}

class LegacyBufferTest : public stavo::testing::EngineTest {
 protected:
  // Every buffer made in a test gets the same file, configuration, upload adapter and persistence,
  // so making a second one acts as a restart.
  LegacyBufferParts Parts() {
    return LegacyBufferParts{file_.Path(), config_, sceneAdapter_, upload_, Libraries::AnalyticsCipher::Default(),
                             persistency_};
  }
  std::unique_ptr<IBuffer> Make(BufferType type) {
    switch (type) {
      case BufferType::Async: return std::make_unique<BufferAsync>(Parts());
      case BufferType::AsyncThreadOptimized: return std::make_unique<BufferAsyncThreadOptimized>(Parts());
      case BufferType::AsyncThreadOptimized_WithWXINF4275Fix:
        return std::make_unique<BufferAsyncThreadOptimizedWithWXINF4275Fix>(Parts());
      // Sync takes the default branch.
      default: return std::make_unique<BufferSync>(Parts());
    }
  }
  bool StepUntil(const std::function<bool()>& done) { return stavo::testing::StepUntil(Host(), done); }
  std::vector<std::string> FileNames() const { return Names(file_.Read()); }

  BufferFile file_{(folder_ / "tovel_analytics_buffer").string()};
  std::shared_ptr<TAConfig> config_ = std::make_shared<TAConfig>(true);
  // The adapter is a component on a scene object that has to carry the name
  // SceneAdapter::ObjectName.
  stavo::Ref<Adapters::ISceneAdapter> sceneAdapter_ =
      NewObject(std::string(Adapters::SceneAdapter::ObjectName)).AddComponent<Adapters::SceneAdapter>();
  std::shared_ptr<ManualUpload> upload_ = std::make_shared<ManualUpload>();
  std::shared_ptr<Persistence::IPersistencyService> persistency_ = Persistence::Testing::NewPreferencesPersistence();
};

class TaskQueueBufferTest : public LegacyBufferTest, public ::testing::WithParamInterface<BufferType> {};

TEST_P(TaskQueueBufferTest, UploadsOnlyTheHeadAndTheNextAfterItsSuccess) {
  const auto buffer = Make(GetParam());
  buffer->KickQueue();
  buffer->Send(Custom("first"));
  buffer->Send(Custom("second"));
  ASSERT_TRUE(StepUntil([&] { return FileNames().size() == 2 && !upload_->pending.empty(); }));
  // The extra frames give the buffer a chance to send "second" too early; without them the next
  // check could pass merely by being quick.
  Host().RunFrames(5);
  EXPECT_EQ(Names(upload_->sent), (std::vector<std::string>{"first"}));
  EXPECT_EQ(FileNames(), (std::vector<std::string>{"first", "second"}));

  upload_->Answer(true);
  ASSERT_TRUE(StepUntil([&] { return upload_->sent.size() == 2; }));
  EXPECT_EQ(Names(upload_->sent), (std::vector<std::string>{"first", "second"}));
  // Stepping is needed because the file is brought up to date after the next upload has already
  // been handed over.
  ASSERT_TRUE(StepUntil([&] { return FileNames() == std::vector<std::string>{"second"}; }));

  upload_->Answer(true);
  ASSERT_TRUE(StepUntil([&] { return !buffer->HasPendingEvents(); }));
  EXPECT_TRUE(FileNames().empty());
  EXPECT_EQ(config_->IsSDKOnline(), "1");
}

TEST_P(TaskQueueBufferTest, AFailedHeadIsMarkedOfflineAndRetriedOnlyAtTheNextStart) {
  {
    const auto buffer = Make(GetParam());
    buffer->Send(Custom("first"));
    ASSERT_TRUE(StepUntil([&] { return !upload_->pending.empty(); }));
    upload_->Answer(false);
    // Ten frames pass with no second attempt, so a failure does not start a retry within the same
    // run.
    Host().RunFrames(10);
    EXPECT_EQ(upload_->sent.size(), 1U);
    EXPECT_EQ(config_->IsSDKOnline(), "0");
    buffer->DestroyBuffer();
  }
  // The offline mark is in the stored event, not just in memory, which is how the restarted buffer
  // comes to send "0" as well.
  EXPECT_EQ(*file_.Read().at(0).p->Find("o"), "0");

  const auto restarted = Make(GetParam());
  restarted->KickQueue();
  ASSERT_TRUE(StepUntil([&] { return upload_->sent.size() == 2; }));
  EXPECT_EQ(*upload_->sent[1].p->Find("o"), "0");
}

TEST_P(TaskQueueBufferTest, DestroyingWritesEveryQueuedEventInOrderAndUploadsNothing) {
  const auto buffer = Make(GetParam());
  for (const char* name : {"a", "b", "c", "d", "e"}) buffer->Send(Custom(name));
  // No frame has run since the sends, so destroying the buffer must itself bring all five events
  // to the file.
  buffer->DestroyBuffer();
  Host().RunFrames(3);
  EXPECT_TRUE(upload_->sent.empty());
  EXPECT_EQ(FileNames(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
}

TEST_P(TaskQueueBufferTest, DestroyingRightAfterASuccessDoesNotWriteTheUploadedEventBack) {
  const auto buffer = Make(GetParam());
  buffer->Send(Custom("uploaded"));
  buffer->Send(Custom("kept"));
  ASSERT_TRUE(StepUntil([&] { return !upload_->pending.empty(); }));
  upload_->Answer(true);
  // The success has been reported, but no frame has run to process it. The final write must take
  // it into account, or "uploaded" would be sent again at the next start.
  buffer->DestroyBuffer();
  EXPECT_EQ(FileNames(), (std::vector<std::string>{"kept"}));
}

TEST_P(TaskQueueBufferTest, ADroppedBufferStillWritesWhatItWasGiven) {
  // The temporary buffer is destroyed at the end of this statement without DestroyBuffer, so its
  // destructor has to finish the write.
  Make(GetParam())->Send(Custom("only"));
  EXPECT_EQ(FileNames(), (std::vector<std::string>{"only"}));
}

INSTANTIATE_TEST_SUITE_P(Types, TaskQueueBufferTest,
                         ::testing::Values(BufferType::Async, BufferType::AsyncThreadOptimized,
                                           BufferType::AsyncThreadOptimized_WithWXINF4275Fix),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)); });

TEST_F(LegacyBufferTest, TheFixVariantDropsTheFaultyAssetBundleEventsOncePerInstall) {
  // Only the first event goes: the second has the same version but another name, and the third is
  // an asset bundle event of version 8.4.0.
  file_.Write(
      {Custom("asset_bundle_load", "8.3.1"), Custom("level_end", "8.3.1"), Custom("asset_bundle_download", "8.4.0")});
  Make(BufferType::AsyncThreadOptimized_WithWXINF4275Fix)->DestroyBuffer();
  EXPECT_EQ(FileNames(), (std::vector<std::string>{"level_end", "asset_bundle_download"}));
  EXPECT_TRUE(persistency_->GetBool("WXINF_4275_cleanup_completed", false));

  // The clean-up is recorded in the shared persistence, so the second buffer leaves even a
  // matching event from 8.2.0 alone.
  file_.Write({Custom("asset_bundle_load", "8.2.0")});
  Make(BufferType::AsyncThreadOptimized_WithWXINF4275Fix)->DestroyBuffer();
  EXPECT_EQ(FileNames(), (std::vector<std::string>{"asset_bundle_load"}));
}

TEST_F(LegacyBufferTest, TheSyncBufferWritesOnEverySendAndKeepsItsOwnOnlineFlag) {
  const auto buffer = Make(BufferType::Sync);
  buffer->Send(Custom("first"));
  EXPECT_EQ(FileNames(), (std::vector<std::string>{"first"}));
  ASSERT_EQ(upload_->sent.size(), 1U);
  upload_->Answer(false);
  // The failure is kept inside the buffer: the shared configuration still reports online, unlike
  // with the task-based types.
  EXPECT_EQ(config_->IsSDKOnline(), "1");

  buffer->Send(Custom("second"));
  EXPECT_EQ(FileNames(), (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(upload_->sent.size(), 2U);  // the failed head again
  EXPECT_EQ(*upload_->sent[1].p->Find("o"), "0");
  // Success sends the next event within this call, so the third upload can be checked without any
  // stepping.
  upload_->Answer(true);
  ASSERT_EQ(upload_->sent.size(), 3U);
  EXPECT_EQ(*upload_->sent[2].p->Find("o"), "0");  // stamped while offline
  upload_->Answer(true);
  EXPECT_TRUE(FileNames().empty());
  EXPECT_FALSE(buffer->HasPendingEvents());
}

TEST_F(LegacyBufferTest, TheSyncBufferUploadsWhatAnEarlierRunLeftWhenKicked) {
  file_.Write({Custom("left")});
  const auto buffer = Make(BufferType::Sync);
  EXPECT_TRUE(buffer->HasPendingEvents());
  // A sync buffer can still be kicked after it was destroyed, and it then uploads what it read
  // from the file.
  buffer->DestroyBuffer();
  buffer->KickQueue();
  EXPECT_EQ(Names(upload_->sent), (std::vector<std::string>{"left"}));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Analytics::SDK
