#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeInterface.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeMessageRoutes.h"

namespace Qalvi::QADE {
namespace {

using stavo::testing::EngineTest;
using Texts = std::vector<std::string>;
using Route = StavoQadeMessageRoute;

std::vector<std::string>& Delivered() {
  static std::vector<std::string> delivered;
  return delivered;
}

template <Route route>
void Record(const std::optional<std::string>& message, std::int32_t type) {
  Delivered().push_back(std::to_string(static_cast<int>(route)) + "/" + std::to_string(type) + " " +
                        message.value_or("<none>"));
}

class StavoQadeNativeMessageRoutesTest : public EngineTest {
 protected:
  StavoQadeNativeMessageRoutesTest() {
    StavoQadeNativeInterface::Reset();
    AdLogger::SetImplementation("StavoQade");
    Delivered().clear();
    // The receiver object comes with the road's first use.
    StavoQadeNativeInterface::DismissProgressDialog();
  }
  ~StavoQadeNativeMessageRoutesTest() override {
    for (const Route route : {Route::Creative, Route::RemoteService, Route::Report, Route::Container, Route::Dialog}) {
      StavoQadeNativeMessageRoutes::Install(route, nullptr);
    }
    AdLogger::SetImplementation("");
    StavoQadeNativeInterface::Reset();
  }

  void Send(const std::string& message, const std::string& text) {
    GetEngine().SendMessageToObject(std::string(StavoQadeNativeInterface::NativeMessageReceiverObjectName), message,
                                    text);
  }

  stavo::testing::InstalledNativeAdSdk sdk_;
};

TEST_F(StavoQadeNativeMessageRoutesTest, EachMessageReachesItsKindsEntryPointWithItsTypeAndText) {
  StavoQadeNativeMessageRoutes::Install(Route::Creative, &Record<Route::Creative>);
  StavoQadeNativeMessageRoutes::Install(Route::RemoteService, &Record<Route::RemoteService>);
  StavoQadeNativeMessageRoutes::Install(Route::Report, &Record<Route::Report>);
  StavoQadeNativeMessageRoutes::Install(Route::Container, &Record<Route::Container>);
  StavoQadeNativeMessageRoutes::Install(Route::Dialog, &Record<Route::Dialog>);
  struct Case {
    const char* message;
    const char* expected;  // route/type
  };
  const Case cases[] = {
      {"OnCreativeAdapterAdLoaded", "0/0"},
      {"OnCreativeAdapterAdFailedToLoad", "0/1"},
      {"OnCreativeAdapterRequestClose", "0/2"},
      {"OnCreativeAdapterIncentivizedAdCredit", "0/3"},
      {"OnCreativeAdapterAdClicked", "0/4"},
      {"OnCreativeAdapterAdResized", "0/5"},
      {"OnCreativeAdapterAdCollapsed", "0/6"},
      {"OnCreativeAdapterSetCloseAllowed", "0/7"},
      {"OnCreativeAdapterRestartCloseDelay", "0/8"},
      {"OnCreativeAdapterPauseCloseDelay", "0/9"},
      {"OnCreativeAdapterResumeCloseDelay", "0/10"},
      {"OnVerifyRewardGrant", "1/0"},
      {"OnReportServiceReport", "2/0"},
      {"OnReportServiceReportClick", "2/1"},
      {"OnReportServiceReportStop", "2/2"},
      {"OnReportServiceReportQuartile", "2/3"},
      {"OnReportServiceReportConsent", "2/4"},
      {"OnIncentivizedCreditUpdate", "2/5"},
      {"OnAdContainerCreated", "3/0"},
      {"OnAdContainerDestroyed", "3/1"},
      {"OnAdContainerVisible", "3/2"},
      {"OnUserRequestedClose", "3/3"},
      {"OnConfirmationDialogPositiveButton", "4/0"},
      {"OnConfirmationDialogNegativeButton", "4/1"},
  };
  Texts expected;
  for (int index = 0; const auto& test : cases) {
    const std::string text = R"({"hashCode":)" + std::to_string(++index) + "}";
    Send(test.message, text);
    expected.push_back(std::string(test.expected) + " " + text);
  }
  Host().Step();

  EXPECT_EQ(Delivered(), expected);
  EXPECT_EQ(StavoQadeNativeMessageRoutes::All().size(), std::size(cases));
}

TEST_F(StavoQadeNativeMessageRoutesTest, AMessageOfAKindWithoutAnEntryPointIsDroppedWithAWarning) {
  StavoQadeNativeMessageRoutes::Install(Route::Container, &Record<Route::Container>);
  const stavo::ConsoleCapture console;

  Send("OnConfirmationDialogPositiveButton", R"({"hashCode":5})");
  Send("OnAdContainerVisible", R"({"hashCode":6})");
  Host().Step();

  EXPECT_EQ(Delivered(), (Texts{R"(3/2 {"hashCode":6})"}));
  EXPECT_EQ(console.Texts(), (Texts{"[StavoQade] StavoQadeNativeMessageReceiver OnConfirmationDialogPositiveButton() "
                                    "nothing receives this message yet; dropped."}));
}

}  // namespace
}  // namespace Qalvi::QADE
