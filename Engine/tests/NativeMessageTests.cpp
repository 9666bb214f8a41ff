#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"

namespace stavo::testing {
namespace {

// Writes every "OnNote" message it receives as "<name>:<text>".
class NoteReceiver : public Component {
 public:
  NoteReceiver(Journal& journal, std::string name) {
    RegisterMessage("OnNote", [&journal, name = std::move(name)](const sys::Object& value) {
      journal.push_back(name + ":" + *value.As<std::string>());
    });
  }
};

class NativeMessageTest : public EngineTest {
 protected:
  void Send(const std::string& object, const std::string& text) { GetEngine().SendMessageToObject(object, "OnNote", text); }
};

TEST_F(NativeMessageTest, MessagesArriveOnTheNextFrameInPostingOrderAtTheFirstActiveObjectOfTheName) {
  auto& inactive = NewObject("Receiver");
  inactive.AddComponent<NoteReceiver>(journal_, "inactive");
  inactive.SetActive(false);
  NewObject("Receiver").AddComponent<NoteReceiver>(journal_, "first");
  NewObject("Receiver").AddComponent<NoteReceiver>(journal_, "second");

  Send("Receiver", "a");
  Send("Receiver", "b");
  EXPECT_TRUE(journal_.empty());

  Host().Step();

  EXPECT_EQ(journal_, (Journal{"first:a", "first:b"}));
}

// A receiver that answers at once, as a native SDK may while a message is handled.
class EchoReceiver : public Component {
 public:
  explicit EchoReceiver(Journal& journal) {
    RegisterMessage("OnNote", [&journal](const sys::Object& value) {
      const auto text = *value.As<std::string>();
      journal.push_back(text);
      if (text == "ping") Engine::Current().SendMessageToObject("Echo", "OnNote", "pong");
    });
  }
};

TEST_F(NativeMessageTest, AMessagePostedDuringDeliveryWaitsForTheNextFrame) {
  NewObject("Echo").AddComponent<EchoReceiver>(journal_);
  Send("Echo", "ping");

  Host().Step();
  EXPECT_EQ(journal_, (Journal{"ping"}));
  Host().Step();
  EXPECT_EQ(journal_, (Journal{"ping", "pong"}));
}

TEST_F(NativeMessageTest, AMessageWithoutObjectOrMethodIsDroppedWithAWarning) {
  NewObject("Receiver").AddComponent<NoteReceiver>(journal_, "r");
  const ConsoleCapture console;

  Send("Nobody", "x");
  GetEngine().SendMessageToObject("Receiver", "OnOther", "y");
  Host().Step();
  Host().Step();

  EXPECT_TRUE(journal_.empty());
  EXPECT_EQ(console.Texts(), (std::vector<std::string>{"Message 'OnNote' for object 'Nobody' has no receiver",
                                                       "Message 'OnOther' for object 'Receiver' has no receiver"}));
}

TEST_F(NativeMessageTest, MessagesPostedFromOtherThreadsDuringFramesArriveWholeAndInEachThreadsOrder) {
  NewObject("Receiver").AddComponent<NoteReceiver>(journal_, "r");
  std::vector<std::thread> posters;
  for (int thread = 0; thread < 4; ++thread) {
    posters.emplace_back([this, thread] {
      for (int index = 0; index < 50; ++index) {
        Send("Receiver", std::to_string(thread) + "." + std::to_string(index));
      }
    });
  }
  // Frames run while the threads post, for as long as a loaded machine lets them.
  const bool all = stavo::testing::StepUntil(Host(), [this] { return journal_.size() == 200; }, std::chrono::seconds(60));
  for (auto& poster : posters) poster.join();

  ASSERT_TRUE(all);
  std::vector<int> next(4, 0);
  for (const auto& entry : journal_) {
    const int thread = entry[2] - '0';
    EXPECT_EQ(entry, "r:" + std::to_string(thread) + "." + std::to_string(next[thread]++));
  }
}

TEST_F(NativeMessageTest, ADelayedMessageWaitsItsSecondsOfRealTimeWithoutHoldingBackOthers) {
  NewObject("Receiver").AddComponent<NoteReceiver>(journal_, "r");
  Host().SetFrameDelta(0.25);
  GetEngine().GetNativeMessages().Post("Receiver", "OnNote", "late", 1.0);
  Send("Receiver", "now");

  Host().Step();  // the delay starts here
  EXPECT_EQ(journal_, (Journal{"r:now"}));
  Host().RunFrames(3);
  EXPECT_EQ(journal_, (Journal{"r:now"}));
  Host().Step();
  EXPECT_EQ(journal_, (Journal{"r:now", "r:late"}));
}

}  // namespace
}  // namespace stavo::testing
