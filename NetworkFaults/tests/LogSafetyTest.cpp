// Every back-end client through a sound exchange with every logger at its most verbose level: no line
// may hold a secret, a token, a signature, an e-mail address or an answer body the exchange used.

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Engine/LocalServer/LocalHttpServer.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/LogLeaks.h"
#include "Engine/Testing/StepUntil.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "NetworkFaults/tests/ClientProbe.h"
#include "Source/Framework/Core/Caching/Cache.h"
#include "Source/Framework/Core/File/tests/VerboseLogs.h"
#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Core/Infra/DefaultApplicationInfo.h"

namespace stavo::testing::network_faults {
namespace {

namespace Framework = TovelGames::Framework;

class LogSafetyTest : public EngineTest {
 protected:
  LogSafetyTest() {
    Framework::Core::Caching::Cache::SetCacheDirectoryPath((folder_.Path() / "cache").string());
  }
  ~LogSafetyTest() override {
    Framework::Core::Infra::ApplicationInfo::SetPlatformApplicationInfo(
        std::make_unique<Framework::Core::Infra::DefaultApplicationInfo>());
  }

  // One sound call of the client; the lines it logged are checked against everything it exchanged.
  void Run(const ProbeMaker& maker) {
    SCOPED_TRACE(maker.client);
    StartHost(TestConfig(folder_ / ("client-" + std::to_string(++clients_))));
    const std::unique_ptr<ClientProbe> probe = maker.make();
    LocalHttpServer server;
    std::vector<std::string> answers;
    for (const auto& [path, companion] : probe->Companions()) {
      server.Answer(path, companion);
      answers.push_back(companion.body);
    }
    server.Answer(probe->Path(), probe->Sound());
    answers.push_back(probe->Sound().body);

    const Framework::Core::Testing::VerboseLogs logs;
    probe->Start(server.Url(""));
    probe->Call();
    ASSERT_TRUE(StepUntil(Host(), [&probe] {
      probe->Pump();
      return probe->Ended().has_value();
    }));
    // Whether the client took the answer is the fault matrix's concern; here the exchange must have run.
    EXPECT_FALSE(server.Requests().empty());
    for (const LogLeak& leak : FindLogLeaks(logs.Lines(), server.Requests(), answers)) {
      ADD_FAILURE() << "a line holds " << leak.what << ": " << leak.line;
    }
  }

  int clients_ = 0;
};

TEST_F(LogSafetyTest, NoClientLogsASecretATokenASignatureAnEmailAddressOrAnAnswerBody) {
  for (const ProbeMaker& maker : AllClients()) Run(maker);
}

}  // namespace
}  // namespace stavo::testing::network_faults
