#include <gtest/gtest.h>

#include <memory>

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
  EXPECT_EQ(ServiceProvider::GetAudio().get(), static_cast<IAudio*>(audio.get()));
}

TEST_F(ServiceProviderTest, UnregisteredServiceRaisesNotFound) {
  try {
    ServiceProvider::GetDB();
    FAIL();
  } catch (const TVException& error) {
    EXPECT_EQ(error.ErrorCode(), TVCoreErrors::ServiceNotInitializedOrNotFound);
  }
}

}  // namespace
}  // namespace Plovix::Shell
