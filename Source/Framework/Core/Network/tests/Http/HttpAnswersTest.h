#pragma once
// A headless host with the local HTTP server, collecting the answers an adapter gives.

#include <gtest/gtest.h>

#include <vector>

#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Source/Framework/Core/Network/Http/IHttpAdapter.h"

namespace TovelGames::Framework::Core::Network::Testing {

class HttpAnswersTest : public stavo::testing::EngineTest {
 protected:
  HttpResponseHandler Collect() {
    return [this](const ResponseData& response) { answers_.push_back(response); };
  }

  // Steps until the first answer, then a few frames more so that a second answer would show.
  const ResponseData& AwaitOneAnswer() {
    EXPECT_TRUE(stavo::testing::StepUntil(Host(), [this] { return !answers_.empty(); }));
    Host().RunFrames(3);
    EXPECT_EQ(answers_.size(), 1U);
    if (answers_.empty()) answers_.emplace_back();
    return answers_.front();
  }

  stavo::testing::LocalHttpServer server_;
  std::vector<ResponseData> answers_;
};

}  // namespace TovelGames::Framework::Core::Network::Testing
