/*
 * Builds a multi adapter from a list of options and watches its parts through the shared SDK and
 * the initialised event. The parts exist after construction, Initialize starts them, and later
 * calls are passed on to them. The multi adapter counts as initialised only when it has parts and
 * all of them are, and it raises its own event after theirs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Source/Framework/Services/CrashReporter/Adapters/Bugsnag/CrashReporterBugsnagAdapter.h"
#include "Source/Framework/Services/CrashReporter/Adapters/MultiAdapter/CrashReporterMultiAdapter.h"
#include "Source/Framework/Services/CrashReporter/Exceptions/CrashReporterExceptions.h"
#include "Source/Framework/Services/CrashReporter/tests/CrashReporterTestSupport.h"

namespace TovelGames::Framework::Services::CrashReporter::Adapters::MultiAdapter {
namespace {

using Bugsnag::CrashReporterBugsnagAdapter;
using ::testing::ElementsAre;

// Options that are not the Bugsnag adapter's.
class OtherOptions : public ICrashReporterAdapterOptions {
 public:
  // Accepts everything, so an entry of this kind is passed over for its type and not for failing
  // validation.
  void Validate() const override {}
};

class CrashReporterMultiAdapterTest : public Testing::CrashReporterTest {
 protected:
  static std::shared_ptr<CrashReporterMultiAdapterOptions> Options(
      std::vector<std::shared_ptr<const ICrashReporterAdapterOptions>> entries) {
    auto options = std::make_shared<CrashReporterMultiAdapterOptions>();
    options->AdapterOptions = std::move(entries);
    return options;
  }
};

// Three entries give one part: the unknown kind and the null pointer are skipped without an error.
TEST_F(CrashReporterMultiAdapterTest, MakesOneAdapterPerBugsnagEntry) {
  CrashReporterMultiAdapter adapter(Options({Testing::BugsnagOptions(), std::make_shared<OtherOptions>(), nullptr}));
  EXPECT_EQ(adapter.Name(), AdapterNames::MultiAdapter);
  ASSERT_NE(adapter.GetAdapter<CrashReporterBugsnagAdapter>(), nullptr);
  EXPECT_EQ(adapter.GetAdapter<CrashReporterMultiAdapter>(), nullptr) << "only its parts are looked at";

  std::vector<std::pair<ICrashReporterAdapter*, AdapterNames>> raised;
  // Subscribed before Initialize because sessions are not held here, so both events are raised
  // within that call.
  adapter.OnAdapterInitialized().Subscribe(
      [&](ICrashReporterAdapter& sender, const CrashReporterAdapterInitializedEventArgs& args) {
        raised.emplace_back(&sender, args.Name);
      });
  adapter.Initialize();
  EXPECT_TRUE(adapter.IsInitialized());
  ICrashReporterAdapter* part = adapter.GetAdapter<CrashReporterBugsnagAdapter>();
  // The order is part of the check: first the part with itself as sender, then the multi adapter
  // under its own name.
  EXPECT_THAT(raised, ElementsAre(std::pair(part, AdapterNames::Bugsnag),
                                  std::pair<ICrashReporterAdapter*, AdapterNames>(&adapter, AdapterNames::MultiAdapter)));
}

TEST_F(CrashReporterMultiAdapterTest, IsInitializedOnlyWhenEveryPartIs) {
  // With sessions held, Initialize returns while both parts are still waiting.
  Sdk().HoldSessions(true);
  CrashReporterMultiAdapter adapter(Options({Testing::BugsnagOptions(), Testing::BugsnagOptions()}));
  int multiRaised = 0;
  adapter.OnAdapterInitialized().Subscribe(
      [&](ICrashReporterAdapter&, const CrashReporterAdapterInitializedEventArgs& args) {
        if (args.Name == AdapterNames::MultiAdapter) ++multiRaised;
      });
  adapter.Initialize();
  EXPECT_FALSE(adapter.IsInitialized());
  EXPECT_EQ(multiRaised, 0);
  // The one SDK serves the last adapter started.
  Sdk().StartSession();
  // One of two parts is ready now, which is not enough.
  EXPECT_FALSE(adapter.IsInitialized());
}

// "Every part is initialised" would hold trivially for an empty list, so this case must answer
// false explicitly. Calls without parts have no effect, while null options are refused by the
// constructor.
TEST_F(CrashReporterMultiAdapterTest, WithoutPartsItIsNeverInitialized) {
  CrashReporterMultiAdapter adapter(Options({std::make_shared<OtherOptions>()}));
  adapter.Initialize();
  adapter.RecordLog("nobody hears");
  EXPECT_FALSE(adapter.IsInitialized());
  EXPECT_FALSE(Sdk().IsStarted());
  EXPECT_THROW(CrashReporterMultiAdapter(nullptr), Exceptions::CrashReporterInvalidArgumentException);
}

TEST_F(CrashReporterMultiAdapterTest, FansCallsOutToItsParts) {
  CrashReporterMultiAdapter adapter(Options({Testing::BugsnagOptions()}));
  adapter.Initialize();
  adapter.SetUserId("user-9");
  adapter.AddMetadata("key", [] { return std::string("value"); });
  adapter.RecordLog("line");
  adapter.RecordException(std::make_exception_ptr(std::runtime_error("boom")), std::nullopt, "ctx");
  EXPECT_EQ(Sdk().CurrentSession()->User().id, "user-9");
  ASSERT_EQ(Sdk().Breadcrumbs().size(), 1u);
  ASSERT_EQ(Sdk().SentReports().size(), 1u);
  EXPECT_EQ(Sdk().SentReports()[0].Context(), "ctx");
  // The metadata was given as a callback; the report holds the string it returned, filed under the
  // "Global" section.
  EXPECT_EQ(Sdk().SentReports()[0].Metadata().at("Global").at("key"), stavo::CrashMetadataValue("value"));
  // A callback that holds no function is refused at the call, before a report could need its
  // value.
  EXPECT_THROW(adapter.AddMetadata("key", CrashReporterDelegate::MetadataCallback()),
               Exceptions::CrashReporterInvalidArgumentException);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::CrashReporter::Adapters::MultiAdapter
