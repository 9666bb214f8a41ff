/*
 * Checks where the engine's console appender can create the scene object it needs. Creation fails
 * on a worker thread and inside a component's constructor; it is then reported once, and the
 * appender stays registered but drops its records. Each test forces the first read of the
 * configuration in a chosen context and then looks at the engine console and at index 1 of the
 * appender table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"
#include "Sdk/Core/QLogger/Logger.h"
#include "Sdk/Core/QLogger/Stavo/StavoConsoleAppender.h"
#include "Sdk/Core/QLogger/tests/QLoggerTestSupport.h"

namespace Qalvi::Core::QLogger::testing {
namespace {

constexpr std::string_view kCreationFailed =
    "Could not create Stavo object for logging.  Please make sure your first access to QLogger is on the main "
    "Stavo thread, and that it is not called from a constructor or field initializer.";

// The first read of the configuration, which makes the default "console" appender.
void FirstAccess() {
  // Dropping the current configuration makes the next read a first one again, whatever ran before.
  Config::SetCurrent(nullptr);
  Config::Current();
}

class FirstAccessInConstructor : public stavo::Component {
 public:
  // Runs while AddComponent is still building the component, which is the forbidden moment even on
  // the main thread.
  FirstAccessInConstructor() { FirstAccess(); }
};

struct BadContext {
  std::string description;
  std::function<void(stavo::HeadlessHost&)> firstAccess;
};

class DispatcherCreation : public StavoLoggingTest {
 protected:
  // The placeholder takes index 0, so the appender under test is found at index 1.
  DispatcherCreation() { Install(ConfigOf({}), {{"placeholder", std::make_shared<RecordingAppender>()}}); }
};

TEST_F(DispatcherCreation, FailsOffTheMainThreadAndInsideAComponentsConstruction) {
  const std::vector<BadContext> contexts = {
      {"a worker thread", [](stavo::HeadlessHost&) { std::thread(FirstAccess).join(); }},
      {"a component constructor",
       [](stavo::HeadlessHost& host) {
         host.GetEngine().CreateObject("Holder")->AddComponent<FirstAccessInConstructor>();
       }},
  };
  for (const auto& context : contexts) {
    // The previous context left its "console" appender behind; installing again removes it, so
    // that the first read has to create a new one.
    Install(ConfigOf({}), {{"placeholder", std::make_shared<RecordingAppender>()}});
    // Clears what the setup wrote, so the two lines counted below come from the first read alone.
    console_.Clear();

    context.firstAccess(Host());

    const auto lines = ConsoleLines();
    ASSERT_EQ(lines.size(), 2u) << context.description;
    EXPECT_EQ(lines[0].type, stavo::LogType::Error) << context.description;
    EXPECT_EQ(lines[0].text, kCreationFailed) << context.description;
    EXPECT_EQ(lines[1].type, stavo::LogType::Exception) << context.description;
    EXPECT_EQ(lines[1].text.rfind("stavo.ThreadAffinityError: ", 0), 0u) << context.description;

    const auto appender = std::dynamic_pointer_cast<StavoConsoleAppender>(Config::GetAppender(1));
    ASSERT_NE(appender, nullptr) << context.description;
    // Registered all the same, but without a scene object behind it.
    EXPECT_FALSE(appender->ScriptObject()) << context.description;

    console_.Clear();
    Logger logger("Tests.Dropped");
    logger.Warn("dropped on the main thread");
    std::thread([&] { logger.Warn("dropped on a worker"); }).join();
    // Lets the engine run one step, so that a record held back until then would show up before the
    // check.
    Host().Step();
    EXPECT_TRUE(ConsoleLines().empty()) << context.description << ": the appender drops every record";
  }
}

// The counterpart: the same first read in an allowed context reports nothing and leaves the
// appender with a live scene object.
TEST_F(DispatcherCreation, SucceedsOnTheMainThreadOutsideConstruction) {
  console_.Clear();
  FirstAccess();
  EXPECT_TRUE(ConsoleLines().empty());
  const auto appender = std::dynamic_pointer_cast<StavoConsoleAppender>(Config::GetAppender(1));
  ASSERT_NE(appender, nullptr);
  EXPECT_TRUE(appender->ScriptObject());
}

}  // namespace
}  // namespace Qalvi::Core::QLogger::testing
