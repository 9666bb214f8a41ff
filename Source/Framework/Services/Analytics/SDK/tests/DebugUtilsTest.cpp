/*
 * Checks that the static DebugUtils calls reach the crash reporter service only once the service
 * locator has started it. A recording reporter turns each forwarded call into a line of text, and
 * the same four calls are made before and after LoadServices. The first round must leave no trace,
 * and the second must appear in call order. DebugUtils and the locator are process-wide, so the
 * order of steps matters.
 */
#include "Source/Framework/Services/Analytics/SDK/DebugUtils.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Console.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/CrashReporter/ICrashReporterService.h"

namespace TovelGames::Framework::Services::Analytics::SDK {
namespace {

using CrashReporter::CrashReporterMetadata;
using CrashReporter::ICrashReporterService;

class RecordingCrashReporter final : public Core::AbstractService, public ICrashReporterService {
 public:
  CrashReporter::Adapters::AdapterInitializedEvent& OnAdapterInitialized() override { return initialized_; }
  void SetUserId(const std::string& userId) override { calls.push_back("user:" + userId); }
  void AddMetadata(const std::string& key, const CrashReporterMetadata& value) override {
    // at() throws if the map lacks the key, and the size shows whether anything else came along:
    // "meta:level=7/1" means one entry, level, with the value 7.
    calls.push_back("meta:" + key + "=" + value.at(key) + "/" + std::to_string(value.size()));
  }
  void AddMetadata(const std::string&, CrashReporter::CrashReporterDelegate::MetadataCallback) override {}
  void RemoveMetadata(const std::string&) override {}
  void RecordException(const std::exception_ptr&, const std::optional<CrashReporterMetadata>& metadata,
                       const std::optional<std::string>& contextName) override {
    // Either optional being set counts as extras, so "alone" proves that both were left out.
    calls.push_back(std::string("exception:") + (metadata || contextName ? "with extras" : "alone"));
  }
  void RecordLog(const std::string& message) override { calls.push_back("log:" + message); }
  void SetQid(const std::string&) override {}
  bool IsInitialized() override { return true; }

  std::vector<std::string> calls;

 protected:
  CrashReporter::Adapters::ICrashReporterAdapter* CurrentAdapter() override { return nullptr; }

 private:
  CrashReporter::Adapters::AdapterInitializedEvent initialized_;
};

void UseBridge() {
  DebugUtils::CrashReporterLog("breadcrumb");
  DebugUtils::CrashReporterLogException(std::make_exception_ptr(std::runtime_error("x")));
  DebugUtils::CrashReporterSetKey("level", "7");
  DebugUtils::CrashReporterSetUserId("user-1");
}

TEST(DebugUtilsTest, TheCrashReporterBridgeIsSilentUntilTheServiceHasStarted) {
  const auto reporter = std::make_shared<RecordingCrashReporter>();
  stavo::ConsoleCapture console;
  // Initialize runs before the service is loaded, so the bridge has to notice the later start by
  // itself.
  DebugUtils::Initialize();
  UseBridge();
  EXPECT_TRUE(reporter->calls.empty());

  Core::ServiceLocator::Instance().LoadServices(Core::ServiceBatch().Add<ICrashReporterService>(reporter));
  UseBridge();
  // Four entries, not eight: the calls made before the start are dropped, not kept and replayed.
  EXPECT_EQ(reporter->calls,
            (std::vector<std::string>{"log:breadcrumb", "exception:alone", "meta:level=7/1", "user:user-1"}));
  const std::vector<std::string> lines = console.Texts();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "[DebugUtils] CrashReporter has been initialized."), lines.end());

  // The locator outlives the test, so it is emptied here to keep this reporter out of later tests.
  Core::ServiceLocator::Instance().Destroy();
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Analytics::SDK
