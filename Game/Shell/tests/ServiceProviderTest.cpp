/*
 * Checks the accessors of ServiceProvider against the shared ServiceLocator: a loaded service
 * comes back as the same object, and an accessor with nothing loaded throws a TVException with the
 * code ServiceNotInitializedOrNotFound. Both are reached without an object of the test's own, so
 * the fixture calls ServiceProvider::Destroy() after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Game/Shell/Providers/ServiceProvider.h"
#include "Source/Framework/Core/Audio/Testing/SilentAudio.h"
#include "Source/Framework/Core/Errors/TVCoreErrors.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"

namespace Plovix::Shell {
namespace {

using TovelGames::Framework::Core::ServiceBatch;
using TovelGames::Framework::Core::ServiceLocator;
using TovelGames::Framework::Core::TVCoreErrors;
using TovelGames::Framework::Core::TVException;
using TovelGames::Framework::Core::Audio::IAudio;

using TovelGames::Framework::Core::Audio::Testing::SilentAudio;

class ServiceProviderTest : public ::testing::Test {
 protected:
  ~ServiceProviderTest() override { ServiceProvider::Destroy(); }
};

TEST_F(ServiceProviderTest, ReturnsTheRegisteredService) {
  auto audio = std::make_shared<SilentAudio>();
  ServiceLocator::Instance().LoadServices(ServiceBatch().Add<IAudio>(audio));
  // Compares addresses after the cast to IAudio, since the interface part of an object may lie at
  // another address than the object itself.
  EXPECT_EQ(ServiceProvider::GetAudio().get(), static_cast<IAudio*>(audio.get()));
}

TEST_F(ServiceProviderTest, UnregisteredServiceRaisesNotFound) {
  // Each accessor travels with its name, which the failures print to tell the cases apart.
  const std::vector<std::pair<const char*, std::function<void()>>> accessors = {
      {"GetDB", [] { ServiceProvider::GetDB(); }},
      {"GetUserService", [] { ServiceProvider::GetUserService(); }},
      {"GetComplianceService", [] { ServiceProvider::GetComplianceService(); }},
      {"GetChallenge", [] { ServiceProvider::GetChallenge(); }},
      {"GetNotificationProvider", [] { ServiceProvider::GetNotificationProvider(); }},
      {"GetGameService", [] { ServiceProvider::GetGameService(); }},
      {"GetAttributionService", [] { ServiceProvider::GetAttributionService(); }},
  };
  for (const auto& [name, access] : accessors) {
    try {
      access();
      // Reached only when the accessor returned without throwing; the failure is not fatal, so the
      // remaining accessors are still tried.
      ADD_FAILURE() << name;
    } catch (const TVException& error) {
      EXPECT_EQ(error.ErrorCode(), TVCoreErrors::ServiceNotInitializedOrNotFound) << name;
    }
  }
}

}  // namespace
}  // namespace Plovix::Shell
