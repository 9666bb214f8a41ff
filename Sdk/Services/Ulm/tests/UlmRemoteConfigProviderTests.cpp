/*
 * Checks how the provider turns one ULM fetch into a config shared by later calls: a usable
 * answer, or one lacking the experiment, settles it for good, while an InternalError leaves it
 * pending so that a later call can try again. The count of requests at the server shows whether a
 * fetch was repeated.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Sdk/Services/Ulm/RemoteConfig/UlmRemoteConfigProvider.h"
#include "Sdk/Services/Ulm/tests/ULMServiceTest.h"

namespace Qalvi::Qdk::Services::ULM {
namespace {

using stavo::testing::HttpAnswer;

class UlmRemoteConfigProviderTest : public testing::ULMServiceTest {
 protected:
  std::shared_ptr<UlmRemoteConfigProvider> provider_ =
      std::make_shared<UlmRemoteConfigProvider>(service_, "exp", std::nullopt, ULMEnvironment::Production);
};

TEST_F(UlmRemoteConfigProviderTest, OneFetchServesEveryCallWithTheVariables) {
  server_.Answer("/optimize/v3/assignments",
                 HttpAnswer{200, {}, R"({"data":[{"experiment":"exp","variant":"v","variables":{"a":"1"}}]})", {}});
  const auto first = provider_->GetConfigAsync();
  const auto second = provider_->GetConfigAsync();
  const std::optional<ULMVariables> config = Finish(first);
  ASSERT_TRUE(config);
  EXPECT_EQ(*config->Find("a"), "1");
  // Both calls were made before the answer came, so finishing the first must have completed the
  // second too.
  EXPECT_TRUE(second.IsCompleted());
  EXPECT_TRUE(provider_->GetConfigAsync().IsCompleted());
  // Further frames give a stray second request time to show up before the count.
  Host().RunFrames(3);
  EXPECT_EQ(server_.Requests().size(), 1U);
}

TEST_F(UlmRemoteConfigProviderTest, AnswerWithoutTheExperimentEndsEmptyForGood) {
  server_.Answer("/optimize/v3/assignments",
                 HttpAnswer{200, {}, R"({"data":[{"experiment":"other","variant":"v"}]})", {}});
  EXPECT_FALSE(Finish(provider_->GetConfigAsync()));
  // This answer would give a config, so the empty result that follows shows that no new fetch was
  // made.
  server_.Answer("/optimize/v3/assignments",
                 HttpAnswer{200, {}, R"({"data":[{"experiment":"exp","variant":"v","variables":{"a":"1"}}]})", {}});
  EXPECT_FALSE(Finish(provider_->GetConfigAsync()));
  EXPECT_EQ(server_.Requests().size(), 1U);
}

TEST_F(UlmRemoteConfigProviderTest, InternalErrorLeavesTheConfigPendingForTheNextCall) {
  // Before the log-in the service refuses the call with InternalError and sends nothing.
  const auto loggedOut = NewClient(Settings());
  const auto provider = std::make_shared<UlmRemoteConfigProvider>(
      std::make_shared<ULMService>(loggedOut, loggedOut->Settings(), std::make_shared<Common::testing::AndroidPhone>()),
      "exp", std::nullopt, ULMEnvironment::Production);
  const auto pending = provider->GetConfigAsync();
  Host().RunFrames(3);
  EXPECT_FALSE(pending.IsCompleted());
  EXPECT_TRUE(server_.Requests().empty());

  loggedOut->SetSession(SessionWithToken("session-token"));
  server_.Answer("/optimize/v3/assignments",
                 HttpAnswer{200, {}, R"({"data":[{"experiment":"exp","variant":"v","variables":{"a":"1"}}]})", {}});
  // The second call retries the fetch but returns the same task as before, so a caller still
  // waiting on the first one gets the config.
  EXPECT_EQ(provider->GetConfigAsync(), pending);
  EXPECT_TRUE(Finish(pending));
  EXPECT_EQ(server_.Requests().size(), 1U);
  loggedOut->Dispose();
}

}  // namespace
}  // namespace Qalvi::Qdk::Services::ULM
