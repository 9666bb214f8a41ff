/*
 * Lets a test run the real gateway client against a local server. SetUp publishes the server's
 * address in the context, the test scripts answers on the server and passes the callbacks of an
 * Outcomes to the service, and AwaitOutcomes runs frames until the expected number has come back.
 */
#pragma once
// A gateway client over the local gateway host of GatewayFake.

#include <cstddef>
#include <memory>
#include <vector>

#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Source/Framework/Core/Attachment/CoroutineController.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Network/Http/URWebRequestHttpAdapter.h"
#include "Source/Framework/Core/Network/UnifiedRest/URApiAdapter.h"
#include "Source/Framework/Core/Network/UnifiedRest/URCommonConsts.h"
#include "Source/Framework/Services/QApi/QApiService.h"
#include "Source/Framework/Services/QApi/Testing/GatewayFake.h"

namespace TovelGames::Framework::Services::QApi::Testing {

using Core::Network::URApiError;

class QApiServiceTest : public stavo::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Core::Context::GetInstance().CreateContext("ctx/pavix");
    // The service member is already constructed at this point, so the address has to be in place
    // before the first call rather than before construction.
    Core::Context::GetInstance().PutData("ctx/pavix", "QApiBaseUrl", sys::Object(server.Url("")));
  }
  void TearDown() override {
    Core::Context::Destroy();
    EngineTest::TearDown();
  }

  // Collects what the callbacks deliver. They capture this object's address, so it must neither
  // move nor go out of scope while a call is pending.
  template <class TResponse>
  struct Outcomes {
    std::vector<std::shared_ptr<TResponse>> successes;
    std::vector<URApiError> failures;
    IQApiService::OnSuccess<TResponse> OnSuccess() {
      return [this](std::shared_ptr<TResponse> r) { successes.push_back(std::move(r)); };
    }
    IQApiService::OnFail OnFail() {
      return [this](const URApiError& e) { failures.push_back(e); };
    }
    std::size_t Count() const { return successes.size() + failures.size(); }
  };

  // The count is a running total over the life of the Outcomes, not the number of new answers:
  // after one failure, waiting for one more answer means passing 2.
  template <class TResponse>
  void AwaitOutcomes(const Outcomes<TResponse>& outcomes, std::size_t count) {
    // Waiting for "at least" lets a surplus answer end the wait too; the three extra frames and
    // the exact comparison then expose a callback that fired twice.
    ASSERT_TRUE(stavo::testing::StepUntil(Host(), [&] { return outcomes.Count() >= count; }));
    Host().RunFrames(3);
    EXPECT_EQ(outcomes.Count(), count);
  }

  // Declaration order matters: the reference below binds to the server inside this member, and the
  // service, declared last, is destroyed first, while the server still exists.
  GatewayFake gateway;
  stavo::testing::LocalHttpServer& server = gateway.Server();
  QApiService service{std::make_shared<Core::Network::URApiAdapter>(
      std::make_shared<Core::Network::URWebRequestHttpAdapter>(std::make_shared<Core::CoroutineController>(),
                                                               Core::Network::URCommonConsts::HttpTimeout))};
};

}  // namespace TovelGames::Framework::Services::QApi::Testing
