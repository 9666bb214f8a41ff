#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Testing/EngineTest.h"
#include "Sdk/Core/Net/BasicWebResponse.h"
#include "Sdk/Core/Net/WebClientNoOp.h"
#include "Sdk/Core/Net/WebRequestManual.h"

namespace Qalvi::Core::Net {
namespace {

// On a headless engine: the logger writes to the engine console.
class WebRequestManualTest : public stavo::testing::EngineTest {
 protected:
  WebRequestManualTest() {
    for (auto [event, name] : {std::pair{&WebRequestBase::OnRequestStarted, "started"},
                               {&WebRequestBase::OnError, "error"},
                               {&WebRequestBase::OnSuccess, "success"}}) {
      ((*request_).*event)().Subscribe(
          [this, name = std::string(name)](WebRequestBase&, const WebRequestEventArgs&) { journal_.push_back(name); });
    }
  }

  std::shared_ptr<WebRequestManual> request_ =
      std::make_shared<WebRequestManual>(WebMethod::Put, "http://127.0.0.1/", Utf8Bytes("body"));
  std::vector<std::string> journal_;
};

TEST_F(WebRequestManualTest, AnOutcomeSetBeforeSendCompletesItAtOnce) {
  EXPECT_EQ(request_->Text(), "body");
  request_->SetError(true, WebError::Timeout, "late");
  const auto task = request_->Send();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result().ErrorInfo()->Error().ErrorType(), WebError::Timeout);
  EXPECT_EQ(journal_, (std::vector<std::string>{"started", "error"}));
  EXPECT_EQ(request_->Progress(), 1.0f);
}

TEST_F(WebRequestManualTest, TheFirstOutcomeAfterSendIsFinal) {
  const auto task = request_->Send();
  EXPECT_FALSE(task.IsCompleted());
  EXPECT_TRUE(request_->HasSent());
  EXPECT_EQ(request_->Progress(), 0.0f);
  request_->SetSuccess(std::make_shared<BasicWebResponse>(200, "ok", std::nullopt, std::nullopt));
  request_->SetError(false, WebError::Status, "too late");
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_TRUE(task.Result().IsSuccessful());
  EXPECT_EQ(journal_, (std::vector<std::string>{"started", "success"}));
}

TEST_F(WebRequestManualTest, DisposingAnOpenRequestCancelsIt) {
  const auto task = request_->Send();
  request_->Dispose();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result().ErrorInfo()->Error().ErrorType(), WebError::Canceled);
  EXPECT_EQ(task.Result().ErrorInfo()->Message(), "disposing");
  EXPECT_FALSE(task.Result().IsRetryable());
}

TEST_F(WebRequestManualTest, TheNoOpClientFailsWithNoInternetAndHandlersAreIsolated) {
  const auto client = std::make_shared<WebClientNoOp>();
  int laterHandlerRuns = 0;
  client->OnError().Subscribe([](WebClientBase&, const WebRequestEventArgs&) { throw std::runtime_error("boom"); });
  client->OnError().Subscribe([&](WebClientBase&, const WebRequestEventArgs&) { ++laterHandlerRuns; });
  StringMap parameters;
  parameters.Set("a", "1");
  parameters.Set("b", "2");
  const auto request = client->CreateRequest("http://127.0.0.1/", parameters);
  EXPECT_EQ(request->Text(), "a=1&b=2");
  EXPECT_EQ(request->Headers()["Content-Type"], "application/x-www-form-urlencoded");
  const auto task = request->Send();
  ASSERT_TRUE(task.IsCompleted());
  const WebResult& result = task.Result();
  EXPECT_EQ(result.ErrorInfo()->Error().ErrorType(), WebError::NoInternet);
  EXPECT_EQ(result.ErrorInfo()->Message(), "WebClientNoOp always returning WebError.NoInternet");
  EXPECT_FALSE(result.IsRetryable());
  EXPECT_EQ(laterHandlerRuns, 1);
}

}  // namespace
}  // namespace Qalvi::Core::Net
