/*
 * Checks that Validate() stops at the first piece that fails and names it in the exception. A
 * service has to be both handed to the bag and loaded in the service locator, so the tests vary
 * the two separately. Loading one service more moves the failure on to the next in line.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceInternalProvider.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"
#include "Source/Framework/Services/CoreCompliance/Testing/MockCoreComplianceService.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/User/Testing/FixedUserService.h"

namespace TovelGames::Framework::Services::Compliance {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class ComplianceServiceInternalProviderTest : public stavo::testing::EngineTest {
 protected:
  void TearDown() override {
    // The locator outlives the fixture: a persistence service left loaded would break the next
    // test's case that expects it not to be.
    Core::ServiceLocator::Instance().Destroy();
    EngineTest::TearDown();
  }

  // The code and message Validate failed with; 0 when it passed.
  std::pair<std::int32_t, std::string> ValidationFailure(const ComplianceServiceInternalProvider& bag) {
    // Only TVException becomes a return value; another exception type passes through and fails the
    // test.
    try {
      bag.Validate();
    } catch (const Core::TVException& error) {
      return {error.ErrorCode(), error.what()};
    }
    return {0, {}};
  }

  std::shared_ptr<Persistence::PersistencyService> persistence = Persistence::Testing::NewPreferencesPersistence();
};

// Sets the context and persistence and leaves the other nine arguments null, so validation fails
// at the user service at the latest. The null first argument is not reported.
ComplianceServiceInternalProvider Bag(Core::Context* context,
                                      std::shared_ptr<Persistence::IPersistencyService> persistency) {
  return ComplianceServiceInternalProvider(nullptr, context, std::move(persistency), nullptr, nullptr, nullptr, nullptr,
                                           nullptr, nullptr, nullptr, nullptr);
}

TEST_F(ComplianceServiceInternalProviderTest, NamesTheFirstMissingPieceInConstructorOrder) {
  Core::Context& context = Core::Context::GetInstance();
  struct Case {
    const char* name;
    std::function<ComplianceServiceInternalProvider()> bag;
    std::int32_t code;
    std::string named;
  };
  // A missing context has its own code, while a service that is null and one that is given but not
  // loaded share a code and name the same interface. The functions build each bag inside the loop,
  // under its own trace.
  const Case cases[] = {
      {"no context", [this] { return Bag(nullptr, persistence); }, 60400007, "Details: Context"},
      {"no services", [&] { return Bag(&context, nullptr); }, 60400004,
       "\"TovelGames.Framework.Services.Persistence.IPersistencyService\""},
      {"persistence given but not loaded", [&] { return Bag(&context, persistence); }, 60400004,
       "\"TovelGames.Framework.Services.Persistence.IPersistencyService\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto [code, message] = ValidationFailure(c.bag());
    EXPECT_EQ(code, c.code);
    EXPECT_THAT(message, HasSubstr(c.named));
  }

  // With persistence now loaded as well as given, its check passes and the failure moves on to
  // IUserService. The message must not mention persistence any more, as one failure is reported at
  // a time.
  Core::ServiceLocator::Instance().LoadServices(
      Core::ServiceBatch().Add<Persistence::IPersistencyService>(persistence));
  const auto [code, message] = ValidationFailure(Bag(&context, persistence));
  EXPECT_EQ(code, 60400004);
  EXPECT_THAT(message, HasSubstr("\"TovelGames.Framework.Services.User.IUserService\""));
  EXPECT_THAT(message, HasSubstr("[source:ComplianceServiceProvider]"));
  EXPECT_THAT(message, Not(HasSubstr("Persistence")));
}

TEST_F(ComplianceServiceInternalProviderTest, AMissingConsentManagementServiceFailsBeforeTheLaterServicesAreLookedAt) {
  auto user = std::make_shared<User::Testing::FixedUserService>();
  auto analytics = std::make_shared<::testing::NiceMock<Analytics::Testing::MockAnalyticsService>>();
  auto coreCompliance = std::make_shared<::testing::NiceMock<CoreCompliance::Testing::MockCoreComplianceService>>();
  // Each of the four is loaded here and handed to the bag below, since either one alone would fail
  // earlier and hide the check under test.
  Core::ServiceLocator::Instance().LoadServices(Core::ServiceBatch()
                                                    .Add<Persistence::IPersistencyService>(persistence)
                                                    .Add<User::IUserService>(user)
                                                    .Add<Analytics::IAnalyticsService>(analytics)
                                                    .Add<CoreCompliance::ITRVNCoreComplianceService>(coreCompliance));
  // The last five arguments are all null, yet the error names only ICMPService: the first gap ends
  // the validation.
  const ComplianceServiceInternalProvider bag(nullptr, &Core::Context::GetInstance(), persistence, user, analytics,
                                              coreCompliance, nullptr, nullptr, nullptr, nullptr, nullptr);
  const auto [code, message] = ValidationFailure(bag);
  EXPECT_EQ(code, 60400004);
  EXPECT_THAT(message, HasSubstr("\"TovelGames.Framework.Services.ConsentManagement.ICMPService\""));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance
