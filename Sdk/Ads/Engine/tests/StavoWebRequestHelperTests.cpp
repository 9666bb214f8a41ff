/*
 * Checks how a finished web request is classed, using real requests to a local server and to a
 * port that refuses connections. A 200 answer is neither kind of error, a 404 is a protocol error
 * only, and a refused connection is a connection error only.
 */
#include <gtest/gtest.h>

#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/LocalServer/RefusingPort.h"
#include "Engine/Network/WebRequest.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Sdk/Ads/Engine/StavoWebRequestHelper.h"

namespace Qalvi::QADE {
namespace {

class StavoWebRequestHelperTest : public stavo::testing::EngineTest {
 protected:
  stavo::testing::LocalHttpServer server_;
};

TEST_F(StavoWebRequestHelperTest, TellsConnectionAndProtocolErrorsApart) {
  server_.Answer("/ok", {200, {}, "fine", {}});
  server_.Answer("/missing", {404, {}, "", {}});
  struct Case {
    std::string url;
    bool connectionError;
    bool protocolError;
  };
  // Lives until the end of the test, because its address has to keep refusing while the loop sends
  // the third request.
  const stavo::testing::RefusingPort refusing;
  const std::vector<Case> cases{{server_.Url("/ok"), false, false},
                                {server_.Url("/missing"), false, true},
                                {refusing.Url("/"), true, false}};
  for (const Case& test : cases) {
    const auto request = stavo::WebRequest::Get(test.url);
    const auto operation = request->SendWebRequest();
    // The error kind is read only after the operation is done; the outcome isn't known before
    // that.
    ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return operation->isDone(); })) << test.url;
    EXPECT_EQ(StavoWebRequestHelper::IsConnectionError(request.get()), test.connectionError) << test.url;
    EXPECT_EQ(StavoWebRequestHelper::IsProtocolError(request.get()), test.protocolError) << test.url;
  }
  // A null request counts as neither kind of error.
  EXPECT_FALSE(StavoWebRequestHelper::IsConnectionError(nullptr));
  EXPECT_FALSE(StavoWebRequestHelper::IsProtocolError(nullptr));
}

}  // namespace
}  // namespace Qalvi::QADE
