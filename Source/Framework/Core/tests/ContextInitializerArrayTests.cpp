/*
 * Runs lists of context initializers and checks which of them ran, in what order, and what was
 * logged. Each test initializer writes its name to a journal owned by the fixture and an entry to
 * the process-wide Context, so its effect can be seen from both sides. A failing initializer is
 * reported on the console and does not stop the ones after it. The fixture empties the Context
 * before and after each test, because the entries would otherwise reach the next one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Engine/Core/Console.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Context/ContextBuilder.h"
#include "Source/Framework/Core/Context/ContextInitializerArray.h"

namespace TovelGames::Framework::Core::Testing {

// Stays outside the anonymous namespace because the expected error line contains its
// namespace-qualified type name.
class RecordingInitializer : public IContextInitializer {
 public:
  explicit RecordingInitializer(std::vector<std::string>& journal, std::string name, bool fails = false)
      : journal_(journal), name_(std::move(name)), fails_(fails) {}
  void Initialize() override {
    journal_.push_back(name_);
    // Writes before the possible throw, so a failed initializer still leaves its data behind;
    // nothing is rolled back.
    ContextBuilder::Create().BeginContext("ctx/" + name_).PutData("written", true);
    if (fails_) throw std::runtime_error("initializer failed");
  }

 private:
  // Held by reference, so the journal must outlive the initializer; the tests pass the fixture's
  // member.
  std::vector<std::string>& journal_;
  std::string name_;
  bool fails_;
};

namespace {

class ContextInitializerArrayTest : public ::testing::Test {
 protected:
  ContextInitializerArrayTest() { Context::Destroy(); }
  ~ContextInitializerArrayTest() override { Context::Destroy(); }
  std::vector<std::string> journal_;
};

TEST_F(ContextInitializerArrayTest, ThrowingInitializerIsLoggedAndTheRestRun) {
  auto first = std::make_shared<RecordingInitializer>(journal_, "first", true);
  auto second = std::make_shared<RecordingInitializer>(journal_, "second");
  // The same initializer is listed twice, yet the journal shows it once: a duplicate is dropped,
  // not run again.
  ContextInitializerArray array({first, second, first});
  stavo::ConsoleCapture console;
  array.Initialize();

  EXPECT_EQ(journal_, (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(Context::GetInstance().ContainsData("ctx/first", "written"));
  const auto lines = console.Lines();
  // One failure gives two lines: the error that names the initializer's type, then the exception's
  // own text.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].type, stavo::LogType::Error);
  EXPECT_NE(lines[0].text.find("[TovelGames.Framework.Core.ContextInitializerArray] Context initializing has been "
                               "failed with an exception: TovelGames.Framework.Core.Testing.RecordingInitializer"),
            std::string::npos)
      << lines[0].text;
  // rfind with position 0 tests for a prefix only, so further text may follow the message.
  EXPECT_EQ(lines[1].text.rfind("Exception caught but exposed via Logger: 'initializer failed'", 0), 0u);
}

TEST_F(ContextInitializerArrayTest, RemovedInitializerDoesNotRun) {
  auto first = std::make_shared<RecordingInitializer>(journal_, "first");
  auto second = std::make_shared<RecordingInitializer>(journal_, "second");
  ContextInitializerArray array({first, second});
  array.Remove(first);
  // Removing an initializer that is no longer listed has no effect and raises nothing.
  array.Remove(first);
  array.Initialize();
  EXPECT_EQ(journal_, std::vector<std::string>{"second"});
}

TEST_F(ContextInitializerArrayTest, NestedArrayAndNoneAreRefused) {
  ContextInitializerArray array;
  try {
    array.Add(std::make_shared<ContextInitializerArray>());
    FAIL() << "no exception";
  } catch (const sys::NotSupportedException& e) {
    EXPECT_EQ(e.Message(), "Nested ContextInitializerArray is not supported.");
  }
  EXPECT_THROW(array.Add(nullptr), sys::ArgumentNullException);
  // Both refused additions left the array empty, and initializing an empty array is allowed.
  EXPECT_NO_THROW(array.Initialize());
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Testing
