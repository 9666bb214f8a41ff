/*
 * Checks that the targeting API hands its calls to the adapter with the same arguments in the same
 * order, and that its constructor rejects null arguments. Both tests call Boot first, and the
 * forwarding test then compares the recorded call texts.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "Source/Framework/Services/Advertising/Targeting/TargetingApi.h"
#include "Source/Framework/Services/Advertising/tests/AdvertisingTestSupport.h"

namespace TovelGames::Framework::Services::Advertising::Testing {
namespace {

using ::testing::ElementsAre;

class TargetingApiTest : public AdvertisingTest {};

TEST_F(TargetingApiTest, EveryCallReachesTheAdapterUnchanged) {
  Boot();
  // Clearing after Boot keeps anything recorded during start-up out of the list, because
  // ElementsAre below demands exactly these eight entries in this order.
  ClearCalls();
  auto targeting = Service().Targeting();
  targeting->SetUserAuthInfo("sn", "qid", "token");
  targeting->SetAppNetworkUserId("user");
  targeting->SetFacebookInfo("fb", "fbToken");
  targeting->SetPobInfo("pob", "pobToken");
  targeting->SetQLiveInfo("live", "liveToken");
  targeting->AddCustomTargetingParameter("key", "value");
  targeting->RemoveCustomTargetingParameter("key");
  targeting->RemoveAllCustomTargetingParameters();
  EXPECT_THAT(Calls(), ElementsAre("SetUserAuthInfo(sn,qid,token)", "SetAppNetworkUserId(user)",
                                   "SetFacebookInfo(fb,fbToken)", "SetPobInfo(pob,pobToken)",
                                   "SetQLiveInfo(live,liveToken)", "AddCustomTargetingParameter(key,value)",
                                   "RemoveCustomTargetingParameter(key)", "RemoveAllCustomTargetingParameters()"));
}

TEST_F(TargetingApiTest, TheConstructorNamesTheMissingArgument) {
  Boot();
  EXPECT_THROW(Targeting::TargetingApi(nullptr, std::make_shared<FakeAdvertisingInternal>()),
               sys::ArgumentNullException);
  // EXPECT_THROW checks only the type, so the exception is caught by hand to read its message,
  // which must be the name of the null argument.
  try {
    Targeting::TargetingApi(&Service(), nullptr);
    FAIL() << "no failure";
  } catch (const sys::ArgumentNullException& exception) {
    EXPECT_EQ(exception.Message(), "internalAdapter");
  }
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Advertising::Testing
