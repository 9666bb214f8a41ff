/*
 * Puts an adapter name and an options object into the settings context, runs Validate on a fresh
 * definition and compares the verdict and the whole reason text. One table drives the
 * parameterised test; two tests of their own cover the absent context and the Firebase name. A
 * refusal within an existing context reads as a fixed head plus one "problem:key," entry for each
 * bad key, and the expected strings are put together the same way.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Services/CrashReporter/Adapters/MultiAdapter/CrashReporterMultiAdapterOptions.h"
#include "Source/Framework/Services/CrashReporter/CrashReporterContextDef.h"
#include "Source/Framework/Services/CrashReporter/tests/CrashReporterTestSupport.h"

namespace TovelGames::Framework::Services::CrashReporter {
namespace {

using Adapters::ICrashReporterAdapterOptions;
using Adapters::MultiAdapter::CrashReporterMultiAdapterOptions;
using Testing::BugsnagOptions;
using ::testing::HasSubstr;

// Stands once before all entries: with both keys absent the reason is this head and then
// "Invalid:Adapter,Invalid:AdapterOptions,".
constexpr const char* Head = "Problem on context parameters : [ctx/crashreporterservice]: ";

// 0 entries give the empty list that validation must refuse. The result is an interface pointer,
// so the check has to find the concrete type behind it.
std::shared_ptr<ICrashReporterAdapterOptions> MultiOptions(int bugsnagEntries) {
  auto options = std::make_shared<CrashReporterMultiAdapterOptions>();
  for (int i = 0; i < bugsnagEntries; ++i) options->AdapterOptions.push_back(BugsnagOptions());
  return options;
}

// A null sys::Object in adapter or options means that PutSettings leaves that key out of the
// context.
struct ValidationCase {
  const char* name;
  sys::Object adapter;
  sys::Object options;
  bool valid;
  std::string reason;
};

// Tests without a table row need a fixture apart from the parameterised one, since TEST_F supplies
// no parameter.
class CrashReporterSettingsTest : public Testing::CrashReporterTest {};

class CrashReporterContextDefTest : public Testing::CrashReporterTest,
                                    public ::testing::WithParamInterface<ValidationCase> {};

// PutSettings is not called, so there is no context at all. That gives a different answer from a
// context with neither key: no head and no key list.
TEST_F(CrashReporterSettingsTest, AMissingContextNamesItWithoutABlankBeforeIsMissing) {
  CrashReporterContextDef definition;
  std::string reason;
  EXPECT_FALSE(definition.Validate(reason));
  EXPECT_EQ(reason, "Context ctx/crashreporterserviceis missing.");
}

TEST_P(CrashReporterContextDefTest, ValidatesTheAdapterAndItsOptions) {
  const ValidationCase& testCase = GetParam();
  PutSettings(testCase.adapter, testCase.options);
  CrashReporterContextDef definition;
  // Starts filled so that the valid rows prove the text is cleared: they expect "", and an
  // untouched reason would still be "stale".
  std::string reason = "stale";
  EXPECT_EQ(definition.Validate(reason), testCase.valid);
  EXPECT_EQ(reason, testCase.reason);
}

// In the EmptyApiKey row this message takes the place that "Invalid" has in other rows, between
// the head and ":AdapterOptions,".
const std::string MandatoryApiKey =
    "'ApiKey' option is mandatory for CrashReporter library. Please check the initialization parameters.";
const std::string MandatoryAdapters =
    "'Adapters cannot be null or empty' option is mandatory for CrashReporter library. Please check the "
    "initialization parameters.";

// The row name becomes the test name, so it must be unique and made of letters and digits.
// AdapterNotAName puts a std::string where an AdapterNames value belongs; 42 does the same for the
// options.
INSTANTIATE_TEST_SUITE_P(
    Settings, CrashReporterContextDefTest,
    ::testing::Values(
        ValidationCase{"Bugsnag", AdapterNames::Bugsnag, BugsnagOptions(), true, ""},
        ValidationCase{"BugsnagOptionsAsInterface", AdapterNames::Bugsnag,
                       std::shared_ptr<ICrashReporterAdapterOptions>(BugsnagOptions()), true, ""},
        ValidationCase{"Multi", AdapterNames::MultiAdapter, MultiOptions(2), true, ""},
        ValidationCase{"BugsnagWithMultiOptions", AdapterNames::Bugsnag, MultiOptions(1), false,
                       std::string(Head) +
                           "Value should be either or inherited from CrashReporterBugsnagAdapterOptions:AdapterOptions,"},
        ValidationCase{"MultiWithBugsnagOptions", AdapterNames::MultiAdapter, BugsnagOptions(), false,
                       std::string(Head) +
                           "Value should be either or inherited from CrashReporterMultiAdapterOptions:AdapterOptions,"},
        ValidationCase{"EmptyApiKey", AdapterNames::Bugsnag, BugsnagOptions(""), false,
                       std::string(Head) + MandatoryApiKey + ":AdapterOptions,"},
        ValidationCase{"EmptyMultiList", AdapterNames::MultiAdapter, MultiOptions(0), false,
                       std::string(Head) + MandatoryAdapters + ":AdapterOptions,"},
        ValidationCase{"AdapterNotAName", std::string("Bugsnag"), BugsnagOptions(), false,
                       std::string(Head) + "Invalid:Adapter,"},
        ValidationCase{"NoOptions", AdapterNames::Bugsnag, sys::Object(), false,
                       std::string(Head) + "Invalid:AdapterOptions,"},
        ValidationCase{"NeitherKey", sys::Object(), sys::Object(), false,
                       std::string(Head) + "Invalid:Adapter,Invalid:AdapterOptions,"},
        ValidationCase{"OptionsOfAnotherKind", AdapterNames::Bugsnag, 42, false,
                       std::string(Head) + "Invalid:AdapterOptions,"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CrashReporterSettingsTest, FirebaseWithValidOptionsPassesAfterAFatalLine) {
  PutSettings(AdapterNames::Firebase, BugsnagOptions());
  // Must exist before Validate to catch its lines; ElementsAre then demands exactly one error.
  Core::Testing::LogCapture log;
  CrashReporterContextDef definition;
  std::string reason;
  EXPECT_TRUE(definition.Validate(reason));
  EXPECT_THAT(log.Errors(), ::testing::ElementsAre(HasSubstr("requires the firebase/crashlytics-stavo package")));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::CrashReporter
