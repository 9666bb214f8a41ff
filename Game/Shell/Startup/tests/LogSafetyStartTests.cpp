// A first start before the sunset with the back ends answering locally and every logger at its most
// verbose level: the log-in, the Qid, ULM, the compliance back end and the analytics collector all
// answer, and no line holds a secret, a token, a signature, an e-mail address or an answer body.

#include <gtest/gtest.h>

#include <string>

#include "Engine/Testing/LogLeaks.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Game/Shell/Startup/tests/ApplicationStart.h"
#include "Game/Shell/Startup/tests/LocalBackEnds.h"
#include "Source/Framework/Core/File/tests/VerboseLogs.h"

namespace Plovix::Shell {
namespace {

using Testing::ApplicationStart;
using Testing::InFreshProcess;
using Testing::kBeforeTheSunset;
using Testing::LocalBackEnds;

class LogSafetyStartTest : public ::testing::Test {
 protected:
  stavo::testing::TemporaryFolder folder_;
};

TEST_F(LogSafetyStartTest, AFirstStartLogsNoSecretTokenSignatureEmailAddressOrAnswerBody) {
  InFreshProcess([&] {
    LocalBackEnds backEnds({});
    const TovelGames::Framework::Core::Testing::VerboseLogs logs;
    ApplicationStart start(folder_.Path() / "data", kBeforeTheSunset, backEnds.AssetsIn(folder_.Path() / "assets"));
    ASSERT_TRUE(start.AcceptTheTermsAndCloseTheFirstNotice());
    ASSERT_TRUE(start.AwaitMainMenu());
    EXPECT_TRUE(start.AwaitInRealTime([&] { return backEnds.RequestsTo("/v2/accept") > 0; }));

    EXPECT_GT(backEnds.RequestsTo("/qids/map"), 0U);
    EXPECT_GT(backEnds.RequestsTo("/get-integration-auth-token"), 0U);
    for (const stavo::testing::LogLeak& leak :
         stavo::testing::FindLogLeaks(logs.Lines(), backEnds.Requests(), backEnds.AnswerBodies())) {
      ADD_FAILURE() << "a line holds " << leak.what << ": " << leak.line;
    }
  });
}

}  // namespace
}  // namespace Plovix::Shell
