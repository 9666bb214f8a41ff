/*
 * Covers the engine-side helpers: the bridge that hands native answers to registered callbacks,
 * screen readings, walks over the object tree and the browser file sync. A callback registered
 * with the bridge gets a text id; an answer arrives as JSON carrying that id, and the bridge calls
 * the matching callback with the parsed data and error, then forgets it unless it was registered
 * to stay. Unreadable answers and refused registrations are logged, so the tests read the captured
 * log. They also count on ids starting from 1 in each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Testing/EngineTest.h"
#include "QLogCapture.h"
#include "Sdk/Core/StavoUtil/PluginCallbackBridge.h"
#include "Sdk/Core/StavoUtil/SceneObjectUtil.h"
#include "Sdk/Core/StavoUtil/ScreenInfo.h"
#include "Sdk/Core/StavoUtil/WebGLSyncFileWrapper.h"

namespace Qalvi::Core::StavoUtil {
namespace {

using ::testing::ElementsAre;
using Core::testing::QLogCapture;

// Level and whole text must match, so a changed word in a log message fails the test.
bool Logged(const QLogCapture& log, QLogger::LogLevel level, const std::string& message) {
  for (const auto& record : log.Records()) {
    if (record.level == level && record.message == message) return true;
  }
  return false;
}

// data is pasted in as raw JSON, so a text must bring its own quotes: Answer("1", R"("a")") gives
// {"callbackId":"1","data":"a"}, while null or 1 can be passed bare.
std::string Answer(const std::string& id, const std::string& data) {
  return R"({"callbackId":")" + id + R"(","data":)" + data + "}";
}

class PluginBridge : public stavo::testing::EngineTest {
 protected:
  // What the native side does: an engine message to the bridge's object.
  void SendFromNative(const std::string& rawResponse) {
    // The receiver is found by its method's name as text; renaming InvokeCallback would break this
    // path without a compile error.
    PluginCallbackBridge::Instance().GetSceneObject().SendMessage("InvokeCallback", rawResponse);
  }

  QLogCapture log_;
};

TEST_F(PluginBridge, LivesOnOneHiddenPersistentObjectMadeOnFirstUse) {
  // Made first, so that the component added by hand below is the second one.
  PluginCallbackBridge& bridge = PluginCallbackBridge::Instance();
  EXPECT_EQ(&PluginCallbackBridge::Instance(), &bridge);
  EXPECT_EQ(bridge.GetSceneObject().Name(), "PluginCallbackBridge");
  EXPECT_TRUE(bridge.GetSceneObject().IsPersistent());
  EXPECT_EQ(bridge.GetSceneObject().GetHideFlags(), stavo::HideFlags::HideAndDontSave);

  stavo::SceneObject& intruder = NewObject("by hand");
  // Taken before AddComponent, which destroys the object; afterwards the plain reference must not
  // be used.
  stavo::Ref<stavo::SceneObject> intruderRef(intruder);
  intruder.AddComponent<PluginCallbackBridge>();
  EXPECT_FALSE(intruderRef) << "a second bridge destroys its own object";
  EXPECT_EQ(&PluginCallbackBridge::Instance(), &bridge);
  EXPECT_TRUE(Logged(log_, QLogger::LogLevel::Warn,
                     "There should only be one instance of PluginCallbackBridge. Removing this one."));
}

TEST_F(PluginBridge, DeliversAnAnswerOnceUnlessKeptRegistered) {
  auto& bridge = PluginCallbackBridge::Instance();
  std::vector<std::string> seen;
  const auto once = bridge.RegisterPluginCallback(
      [&](const PluginCallbackResult& result) { seen.push_back("once " + *result.DataAsString()); });
  const auto kept = bridge.RegisterPluginCallback(
      [&](const PluginCallbackResult& result) { seen.push_back("kept " + *result.DataAsString()); }, true);
  ASSERT_EQ(once, "1");
  ASSERT_EQ(kept, "2");

  SendFromNative(Answer("1", R"("a")"));
  // The first answer already removed callback 1, so this one reaches nobody and is logged with its
  // data.
  SendFromNative(Answer("1", R"("b")"));
  SendFromNative(Answer("2", R"("c")"));
  SendFromNative(Answer("2", R"("d")"));
  EXPECT_THAT(seen, ElementsAre("once a", "kept c", "kept d"));
  EXPECT_TRUE(Logged(log_, QLogger::LogLevel::Warn,
                     "Callback with ID 1 cannot be found. This may have been unregistered purposely, but notifying "
                     "just in case not. Called with data: b, error: (null)"));

  // True is for an id that was still registered: the second call for "2" finds it gone. An absent
  // id gives false as well, and a null callback gets no id.
  EXPECT_TRUE(bridge.UnregisterCallback("2"));
  EXPECT_FALSE(bridge.UnregisterCallback("2"));
  EXPECT_FALSE(bridge.UnregisterCallback(std::nullopt));
  EXPECT_FALSE(bridge.RegisterPluginCallback(nullptr).has_value());
}

TEST_F(PluginBridge, ACallbackMayRegisterAndUnregisterOthersWhileItRuns) {
  auto& bridge = PluginCallbackBridge::Instance();
  const auto victim = bridge.RegisterPluginCallback([](const PluginCallbackResult&) {});
  std::optional<std::string> added;
  // This is callback 2. It changes the bridge's registrations from inside InvokeCallback, so the
  // bridge must not depend on them staying unchanged during the call.
  bridge.RegisterPluginCallback([&](const PluginCallbackResult&) {
    bridge.UnregisterCallback(victim);
    added = bridge.RegisterPluginCallback([](const PluginCallbackResult&) {});
  });
  bridge.InvokeCallback(Answer("2", "null"));
  EXPECT_EQ(added, "3");
  EXPECT_FALSE(bridge.UnregisterCallback(victim));
}

TEST_F(PluginBridge, RefusesRegistrationsBeyondTheLimitButStillHandsOutIds) {
  auto& bridge = PluginCallbackBridge::Instance();
  for (int i = 0; i < PluginCallbackBridge::maxCallbacks; ++i) bridge.RegisterPluginCallback([](const auto&) {});
  bool called = false;
  const auto refused = bridge.RegisterPluginCallback([&](const PluginCallbackResult&) { called = true; });
  // The limit is 1024. The refused call still uses up the next id, and an answer to it finds no
  // callback.
  EXPECT_EQ(refused, "1025");
  EXPECT_TRUE(Logged(log_, QLogger::LogLevel::Error,
                     "Plugin callback with id: 1025 was not registered because maximum number of registered "
                     "callbacks was reached."));
  bridge.InvokeCallback(Answer("1025", "1"));
  EXPECT_FALSE(called);
}

TEST_F(PluginBridge, LogsAnswersItCannotRead) {
  auto& bridge = PluginCallbackBridge::Instance();
  for (const char* notAnObject : {"[1,2]", "not json", "", "\"text\""}) {
    bridge.InvokeCallback(notAnObject);
  }
  bridge.InvokeCallback(R"({"data":"x"})");
  // A number is not taken as an id, so this counts like the answer with no callbackId.
  bridge.InvokeCallback(R"({"callbackId":5})");
  int unreadable = 0;
  int withoutId = 0;
  for (const auto& record : log_.Records()) {
    unreadable += record.message == "Could not deserialize to JSON." ? 1 : 0;
    withoutId += record.message == "CallbackId was null." ? 1 : 0;
  }
  EXPECT_EQ(unreadable, 4);
  EXPECT_EQ(withoutId, 2);
}

TEST_F(PluginBridge, HandsStructuredDataAndErrorsToTheCallback) {
  auto& bridge = PluginCallbackBridge::Instance();
  std::optional<PluginCallbackResult> received;
  const auto id = bridge.RegisterPluginCallback([&](const PluginCallbackResult& result) { received = result; });
  bridge.InvokeCallback(R"({"callbackId":")" + *id + R"(","data":{"n":2},"error":["e"]})");
  ASSERT_TRUE(received);
  EXPECT_TRUE(received->HasError());
  ASSERT_TRUE(received->DataAsDictionary());
  EXPECT_EQ(received->DataAsDictionary()->Find("n")->ToString(), "2");
  // Typed access gives nothing for data of another kind instead of converting it.
  EXPECT_FALSE(received->DataAsString());
  ASSERT_TRUE(received->ErrorAsList());
  EXPECT_EQ(received->ErrorAsList()->size(), 1u);
}

TEST(PluginCallbackResult, WritesItsJsonFormOnlyWithData) {
  const PluginCallbackResult ok("7", std::string("ok"));
  EXPECT_FALSE(ok.HasError());
  EXPECT_EQ(ok.AsJsonString(), R"({"callbackId":"7","data":"ok","error":null})");
  EXPECT_EQ(ok.ToString(), *ok.AsJsonString());

  const PluginCallbackResult quoted("8", std::string("say \"hi\"\n"), std::string("bad"));
  // The quotes and the line break come out as escapes: the raw literal holds a backslash and an n,
  // not a break.
  EXPECT_EQ(quoted.AsJsonString(), R"({"callbackId":"8","data":"say \"hi\"\n","error":"bad"})");

  // Without data there is no JSON text at all, whereas a missing error is written as null.
  EXPECT_FALSE(PluginCallbackResult("9", sys::Object()).AsJsonString());
  const PluginCallbackResult withoutId("", std::string("ok"), std::string("bad"));
  EXPECT_FALSE(withoutId.CallbackId());
  EXPECT_FALSE(withoutId.HasError()) << "nothing is kept without an id";
}

TEST(ScreenInfo, ReadsZeroAndLogsWhenNoEngineAnswers) {
  QLogCapture log;
  // A plain TEST has no engine, so each reading fails inside ScreenInfo, is logged and yields
  // zero; nothing is thrown to the caller.
  EXPECT_EQ(ScreenInfo::Width(), 0);
  EXPECT_EQ(ScreenInfo::Height(), 0);
  EXPECT_EQ(ScreenInfo::Dpi(), 0.0f);
  EXPECT_TRUE(Logged(log, QLogger::LogLevel::Error, "ScreenInfo.Width threw an exception."));
  EXPECT_TRUE(Logged(log, QLogger::LogLevel::Error, "ScreenInfo.Height threw an exception."));
  EXPECT_TRUE(Logged(log, QLogger::LogLevel::Error, "ScreenInfo.Dpi threw an exception."));
}

class EngineUtilities : public stavo::testing::EngineTest {};

TEST_F(EngineUtilities, ScreenInfoReadsTheEnginesScreen) {
  EXPECT_EQ(ScreenInfo::Width(), 1080);
  EXPECT_EQ(ScreenInfo::Height(), 1920);
  EXPECT_EQ(ScreenInfo::Dpi(), 420.0f);
}

TEST_F(EngineUtilities, WalksTheObjectTreeParentFirstInChildOrder) {
  stavo::SceneObject& root = NewObject("root");
  stavo::SceneObject& a = NewObject("a");
  stavo::SceneObject& a1 = NewObject("a1");
  stavo::SceneObject& b = NewObject("b");
  // a1 hangs below a, and a comes before b under root. A walk level by level would give root, a,
  // b, a1, so the expected order shows that a's children come before its sibling.
  a.GetTransform().SetParent(&root.GetTransform());
  b.GetTransform().SetParent(&root.GetTransform());
  a1.GetTransform().SetParent(&a.GetTransform());
  a.SetActive(false);
  std::vector<std::string> visited;
  SceneObjectUtil::RecurseSceneObjects(root, [&](stavo::SceneObject& o) { visited.push_back(o.Name()); });
  EXPECT_THAT(visited, ElementsAre("root", "a", "a1", "b"));

  stavo::testing::Journal journal;
  // The deep recorder is added first and the top one second, so the result order comes from the
  // tree, not from the order of adding.
  a1.AddComponent<stavo::testing::Recorder>(journal, "deep");
  root.AddComponent<stavo::testing::Recorder>(journal, "top");
  std::vector<stavo::Ref<stavo::testing::Recorder>> found;
  SceneObjectUtil::GetComponentsInChildren(root.GetTransform(), found);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]->Name(), "top");
  EXPECT_EQ(found[1]->Name(), "deep") << "inactive objects are included";
}

TEST_F(EngineUtilities, BrowserFileSyncAnswersInvalidPlatform) {
  std::vector<std::string> errors;
  const int sink = stavo::Console::AddSink([&](const stavo::ConsoleLine& line) { errors.push_back(line.text); });
  const auto result = WebGLSyncFileWrapper::SyncFilesWithDb();
  // Removed before errors leaves scope, since the sink holds a reference to it.
  stavo::Console::RemoveSink(sink);
  EXPECT_EQ(result.Result(), "Invalid Platform");
  EXPECT_THAT(errors, ElementsAre("This method should only be called on WebGL platform, and not on Stavo Editor."));
}

}  // namespace
}  // namespace Qalvi::Core::StavoUtil
