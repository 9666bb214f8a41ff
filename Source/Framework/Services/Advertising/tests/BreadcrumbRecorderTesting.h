#pragma once
// Puts the breadcrumb recorder and the crash SDK back to a fresh run, before and after a test.

#include <optional>

#include "Engine/Crash/CrashReportingSdk.h"
#include "Source/Framework/Services/Advertising/Analytics/BreadcrumbRecorder.h"

namespace TovelGames::Framework::Services::Advertising::Testing {

class BreadcrumbRecorderTesting {
 public:
  // startCrashSdk: whether the crash SDK runs before the recorder's first check.
  explicit BreadcrumbRecorderTesting(bool startCrashSdk) {
    Reset();
    if (startCrashSdk) stavo::CrashReportingSdk::Shared().Start({});
  }
  ~BreadcrumbRecorderTesting() { Reset(); }
  BreadcrumbRecorderTesting(const BreadcrumbRecorderTesting&) = delete;
  BreadcrumbRecorderTesting& operator=(const BreadcrumbRecorderTesting&) = delete;

  // The breadcrumbs' messages, oldest first.
  static std::vector<std::string> Messages() {
    std::vector<std::string> messages;
    for (const auto& breadcrumb : stavo::CrashReportingSdk::Shared().Breadcrumbs()) {
      messages.push_back(breadcrumb.metadata.at("message"));
    }
    return messages;
  }

 private:
  static void Reset() {
    BreadcrumbRecorder::StartedCheck().reset();
    stavo::CrashReportingSdk::Shared().Reset();
  }
};

}  // namespace TovelGames::Framework::Services::Advertising::Testing
