/*
 * Checks that a log call becomes one breadcrumb of the crash SDK, and that the answer to the
 * recorder's first look at that SDK holds for the rest of the run. A scope object opens each test,
 * clearing both that answer and the SDK's state before and after, so neither test depends on the
 * other having run.
 */
#include <gtest/gtest.h>

#include "Engine/Crash/CrashReportingSdk.h"
#include "Source/Framework/Services/Advertising/Analytics/BreadcrumbRecorder.h"
#include "Source/Framework/Services/Advertising/tests/BreadcrumbRecorderTesting.h"

namespace TovelGames::Framework::Services::Advertising {
namespace {

TEST(BreadcrumbRecorderTests, LeavesALogBreadcrumbWithTheMarkedMessageWhileTheCrashSdkRuns) {
  Testing::BreadcrumbRecorderTesting scope(/*startCrashSdk=*/true);

  BreadcrumbRecorder::Log("Hide Banner Ad");

  const auto& breadcrumbs = stavo::CrashReportingSdk::Shared().Breadcrumbs();
  ASSERT_EQ(breadcrumbs.size(), 1U);
  EXPECT_EQ(breadcrumbs[0].name, "Log");
  EXPECT_EQ(breadcrumbs[0].type, stavo::BreadcrumbType::Log);
  EXPECT_EQ(breadcrumbs[0].metadata, (stavo::CrashMetadata{{"message", "[!] Hide Banner Ad"}}));
}

TEST(BreadcrumbRecorderTests, StaysOffForTheRunWhenTheCrashSdkWasNotRunningAtTheFirstCheck) {
  Testing::BreadcrumbRecorderTesting scope(/*startCrashSdk=*/false);

  BreadcrumbRecorder::Log("Ads initialization begin.");
  stavo::CrashReportingSdk::Shared().Start({});
  // The SDK runs by now, but the first Log has already fixed the answer as not started, so this
  // message leaves nothing either.
  BreadcrumbRecorder::Log("Ads initialization ended with status: True");

  EXPECT_FALSE(BreadcrumbRecorder::IsBugsnagStarted());
  EXPECT_TRUE(stavo::CrashReportingSdk::Shared().Breadcrumbs().empty());
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Advertising
