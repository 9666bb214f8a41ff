// The GDPR and CCPA regimes as the compliance service registers and runs them.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Source/Framework/Services/Compliance/Adapters/CCPAAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/GDPRAdapter.h"
#include "Source/Framework/Services/Compliance/ComplianceService.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceInternal.h"
#include "Source/Framework/Services/Compliance/tests/ComplianceServiceTestSupport.h"
#include "Source/Framework/Services/Compliance/tests/ConsentTestSupport.h"

namespace TovelGames::Framework::Services::Compliance::Testing {
namespace {

using Settings = ComplianceServiceConsts::Context;

// Runs the real GDPR and CCPA regimes inside the compliance service, with a fake configuration
// adapter deciding what they learn and when. A test first prepares that adapter and the settings,
// then calls Load(), which registers the regimes and loads the service through the locator. After
// that it asks whether everything is resolved. The factories hand out the fixture's own adapter
// objects, so the state of a regime can be read directly as well as through the service.
class ConsentRegimesServiceTest : public ComplianceServiceTest {
 protected:
  std::shared_ptr<IComplianceService> Load() {
    // The last field names the setting that switches a regime off; the configuration adapter has
    // none. Order matters to the reader only in that the two consent regimes depend on the adapter
    // listed first.
    const std::vector<ComplianceAdapterRegistration> regimes{
        {&typeid(Adapter::IULMAdapter), [this] { return ulm; }, std::nullopt},
        {&typeid(Adapter::IGDPRAdapter), [this] { return gdpr; }, Settings::KeyGDPRDisabled},
        {&typeid(Adapter::ICCPAAdapter), [this] { return ccpa; }, Settings::KeyCCPADisabled},
    };
    // The list is captured by copy because the callback is kept by an object that outlives this
    // function's locals.
    auto internal = std::make_shared<ComplianceServiceInternal>(
        nullptr, [regimes](const auto&, const auto&) { return regimes; }, *factory_);
    Core::ServiceLocator::Instance().LoadServices(
        Core::ServiceBatch().Add<IComplianceService>(std::make_shared<ComplianceService>(internal)));
    return Core::ServiceLocator::Instance().GetService<IComplianceService>();
  }

  std::shared_ptr<ConsentTesting::FakeULMAdapter> ulm = std::make_shared<ConsentTesting::FakeULMAdapter>();
  std::shared_ptr<Adapter::GDPRAdapter> gdpr = std::make_shared<Adapter::GDPRAdapter>();
  std::shared_ptr<Adapter::CCPAAdapter> ccpa = std::make_shared<Adapter::CCPAAdapter>();
};

TEST_F(ConsentRegimesServiceTest, PlayersSubjectToNeitherPassStraightThrough) {
  ulm->SetUA({{"isGdprUser", "false"}});
  ulm->ccpaConfig = std::make_shared<ULMCCPAConfig>(ConsentTesting::Assignment("holdout"));
  const auto service = Load();
  EXPECT_TRUE(service->IsAllResolved());
  EXPECT_EQ(service->GetAdapter<Adapter::IGDPRAdapter>(), gdpr);
  EXPECT_FALSE(gdpr->IsApplicableFastCheck());
  EXPECT_FALSE(ccpa->IsApplicableFastCheck());
  // A regime that does not apply still has an answer to give, and it is Accept without a dialog.
  EXPECT_EQ(ccpa->Consent(), Adapter::ConsentStatus::Accept);
}

TEST_F(ConsentRegimesServiceTest, AConfigurationArrivingLaterHoldsTheStartUntilThen) {
  // With the flag off, the fake stores the callbacks it is given instead of running them, so the
  // regimes are left waiting.
  ulm->fetched = false;
  ulm->SetUA({{"isGdprUser", "false"}});
  const auto service = Load();
  EXPECT_FALSE(service->IsAllResolved());
  // Raises the event synchronously, so the stored callbacks have run by the next line and no frame
  // is needed.
  ulm->Fetch();
  EXPECT_TRUE(service->IsAllResolved());
}

TEST_F(ConsentRegimesServiceTest, SwitchedOffRegimesResolveWithoutAnyCheck) {
  PutSetting(Settings::KeyGDPRDisabled, true);
  PutSetting(Settings::KeyCCPADisabled, true);
  // Fetch() is not called in this test, so a regime that still waited for its configuration would
  // leave the service unresolved.
  ulm->fetched = false;
  const auto service = Load();
  EXPECT_TRUE(service->IsAllResolved());
  EXPECT_TRUE(service->IsAdapterDisabled<Adapter::IGDPRAdapter>());
  EXPECT_TRUE(service->IsAdapterDisabled<Adapter::ICCPAAdapter>());
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance::Testing
