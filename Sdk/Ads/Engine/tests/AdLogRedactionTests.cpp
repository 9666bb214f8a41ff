/*
 * Writes a mediator's settings to the log in several shapes and checks that the signature is
 * hidden in each line while the rest stays readable. The logger's level and name and the test
 * credentials are shared by the whole process, so the test saves or clears them around its work.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Core/Console.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/InitializationConfiguration.h"
#include "Sdk/Ads/Engine/MediatorContext.h"
#include "Sdk/Core/JsonUtil/PlainJson.h"

namespace Qalvi::QADE {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kSignature = "e4f1b7d0a2c6e8f3b5d7a9c1e3f5b7d9a1c3e5f7";

// Development mode forces trace lines: every form in which the engine writes its configuration or a
// mediator's settings must still hide the credential.
TEST(AdLogRedactionTests, NoLineAtTraceShowsTheMediatorsSignature) {
  const AdLogger::LogLevel savedLevel = AdLogger::AdLogLevel();
  const std::string savedImplementation = AdLogger::Implementation();
  AdLogger::SetSessionVariables(AdLogger::LogLevel::Trace, InitializationConfiguration::Implementation::Native);
  InitializationConfiguration::SetTestMediatorCredentials({"0123456789abcdef01234567", kSignature});
  auto helium = std::make_shared<Core::Util::LooseMap>();
  // The app id is not hidden: it must appear in every line, so the checks can tell masking from
  // dropping the settings.
  helium->Set("app_id", sys::Object(std::string("0123456789abcdef01234567")));
  helium->Set("app_signature", sys::Object(std::string(kSignature)));
  const MediatorContext mediator(helium);
  const std::string dictionary = Core::JsonUtil::PlainJson::Serialize(
      sys::Object(std::make_shared<Core::Util::LooseMap>(mediator.ContextDictionary())), false);
  // Opened after the setup, so it holds just the four lines written below.
  stavo::ConsoleCapture console;

  AdLogger::Trace(InitializationConfiguration::GetTestStavoQadeConfiguration()->ToString());
  AdLogger::Trace("NativeInterface", "CreateMediatorContext", std::string("helium"), dictionary);
  AdLogger::Info("Mediator context: " + dictionary);
  // Here the dictionary is serialized a second time as a text, so its quotes arrive escaped.
  // Hiding must work on that form too, not just on plain JSON.
  AdLogger::Warning("Received {\"qade_mediator\":{\"context\":" +
                    Core::JsonUtil::PlainJson::Serialize(sys::Object(dictionary), false) + "}}");

  ASSERT_EQ(console.Texts().size(), 4U);
  for (const std::string& line : console.Texts()) {
    EXPECT_THAT(line, Not(HasSubstr(kSignature))) << line;
    // Without these two checks an empty line would pass as well hidden.
    EXPECT_THAT(line, HasSubstr("app_signature")) << line;
    EXPECT_THAT(line, HasSubstr("0123456789abcdef01234567")) << line;
  }
  // Takes the test credentials away again, so later tests don't find them in the test
  // configuration.
  InitializationConfiguration::SetTestMediatorCredentials({});
  AdLogger::SetAdLogLevel(savedLevel);
  AdLogger::SetImplementation(savedImplementation);
}

}  // namespace
}  // namespace Qalvi::QADE
