#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Host/HeadlessHost.h"
#include "Engine/Testing/KillRounds.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Engine/Testing/TestEngineConfig.h"
#include "Source/Framework/Core/Caching/Cache.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/User/UserService.h"

namespace Plovix::CrashKill {
namespace {

using TovelGames::Framework::Services::User::UserService;

// One start of the install: the engine, its file cache and the user-id service over the application's
// persistence service; the id it settled on.
std::string StartAndReadUserId(const std::filesystem::path& engineRoot) {
  const stavo::HeadlessHost host(stavo::testing::TestConfig(engineRoot));
  TovelGames::Framework::Core::Caching::Cache::SetCacheDirectoryPath((engineRoot / "cache").string());
  namespace Services = TovelGames::Framework::Services;
  auto& locator = TovelGames::Framework::Core::ServiceLocator::Instance();
  const auto service = std::make_shared<UserService>();
  locator.LoadServices(TovelGames::Framework::Core::ServiceBatch()
                           .Add<Services::Persistence::IPersistencyService>(
                               Services::Persistence::Testing::NewPreferencesPersistence())
                           .Add<Services::User::IUserService>(service));
  std::string id = service->GetUserId();
  locator.Destroy();
  return id;
}

std::vector<std::string> LinesOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!in.eof()) lines.push_back(line);
  }
  return lines;
}

// Every round is a first install whose first start may be killed while it stores the id it drew; each
// start notes the id it handed out. Once one start has handed an id out (it reached the back ends),
// every later start has that same id.
TEST(UserIdKillTest, TheIdTheFirstStartHandedOutIsTheIdOfEveryLaterStart) {
  stavo::testing::TemporaryFolder folder;
  const std::filesystem::path engineRoot = folder / "engine";
  const std::filesystem::path handedOut = folder / "handed-out.log";
  const auto result = stavo::testing::RunKillRounds(
      "user id and its recovery file", stavo::testing::KillSchedule::FromEnvironment(30, std::chrono::microseconds(20000)),
      [&](const std::function<void()>& wrote) {
        std::ofstream log(handedOut, std::ios::app);
        wrote();
        for (;;) log << StartAndReadUserId(engineRoot) << '\n' << std::flush;
      },
      [&]() -> ::testing::AssertionResult {
        const std::vector<std::string> ids = LinesOf(handedOut);
        const std::string id = StartAndReadUserId(engineRoot);
        std::filesystem::remove_all(engineRoot);
        std::filesystem::remove(handedOut);
        for (const std::string& earlier : ids) {
          if (earlier != id) return ::testing::AssertionFailure() << "id " << earlier << " was handed out, the next start has " << id;
        }
        if (id.size() != 32) return ::testing::AssertionFailure() << "the next start has the id \"" << id << "\"";
        return ::testing::AssertionSuccess();
      });
  EXPECT_TRUE(result.outcome);
}

}  // namespace
}  // namespace Plovix::CrashKill
