// The privacy settings as the compliance service registers them: built with the game's delete-data
// callback, resolved within the start, and reached by the settings menu's call.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Source/Framework/Services/Compliance/Adapters/IPrivacySettingsAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/PrivacySettingsAdapter.h"
#include "Source/Framework/Services/Compliance/ComplianceService.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceInternal.h"
#include "Source/Framework/Services/Compliance/tests/ComplianceServiceTestSupport.h"

namespace TovelGames::Framework::Services::Compliance::Testing {
namespace {

class PrivacySettingsServiceTest : public ComplianceServiceTest {
 protected:
  // Builds the service from a catalogue with the privacy settings adapter alone, loads it through
  // the global ServiceLocator and returns the instance the locator hands out, so the tests see
  // what other services would get.
  std::shared_ptr<IComplianceService> Load() {
    const ComplianceAdapterCatalogue::Builder regimes =
        [this](const ComplianceServiceConsts::DeleteDataFromDevice& deleteData, const std::shared_ptr<ILocalization>&) {
          // Records whether a callable callback came in, without calling it, so no data is deleted
          // by the test.
          givenCallback = static_cast<bool>(deleteData);
          return std::vector<ComplianceAdapterRegistration>{
              {&typeid(Adapter::IPrivacySettingsAdapter),
               [deleteData] { return std::make_shared<Adapter::PrivacySettingsAdapter>(deleteData); }, std::nullopt}};
        };
    auto internal = std::make_shared<ComplianceServiceInternal>([] {}, regimes, *factory_);
    Core::ServiceLocator::Instance().LoadServices(
        Core::ServiceBatch().Add<IComplianceService>(std::make_shared<ComplianceService>(internal)));
    return Core::ServiceLocator::Instance().GetService<IComplianceService>();
  }

  bool givenCallback = false;
};

TEST_F(PrivacySettingsServiceTest, TheRegimeGetsTheCallbackAndNeverHoldsTheStart) {
  const auto service = Load();
  EXPECT_TRUE(givenCallback);
  // Checked straight after loading, with no frame run in between, so an adapter that resolved
  // later would fail here.
  EXPECT_TRUE(service->IsAllResolved());
  const auto adapter = service->GetAdapter<Adapter::IPrivacySettingsAdapter>();
  ASSERT_TRUE(adapter);
  EXPECT_TRUE(adapter->IsResolved());

  // Without the configuration adapter the menu cannot open, and nothing breaks.
  service->ShowPrivacySettingsDialog({});
  // The last journal entry is still the one from initialization, which shows that the call above
  // added nothing after it.
  EXPECT_EQ(factory_->journal.back(), "dialog manager initialized");
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance::Testing
