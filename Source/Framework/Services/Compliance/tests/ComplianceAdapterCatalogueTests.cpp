// The regimes this app is built with: seven, in the order the compliance service initialises, asks and
// synchronises them, each found under its interface and switched off by its own context key.

#include "Source/Framework/Services/Compliance/Adapters/ComplianceAdapterCatalogue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Services/Compliance/Adapters/ICCPAAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/IGDPRAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/INoticeAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/IPrivacySettingsAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/ITOSAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/IUKAADCAdapter.h"
#include "Source/Framework/Services/Compliance/Adapters/IULMAdapter.h"

namespace TovelGames::Framework::Services::Compliance {
namespace {

using Keys = ComplianceServiceConsts::Context;

// Gives the interface check one function signature for all types, so that a pointer to it fits in
// the table below. A null adapter yields false, since casting null gives null.
template <class TInterface>
bool Is(const std::shared_ptr<IComplianceAdapter>& adapter) {
  return std::dynamic_pointer_cast<TInterface>(adapter) != nullptr;
}

using ComplianceAdapterCatalogueTest = stavo::testing::EngineTest;

TEST_F(ComplianceAdapterCatalogueTest, TheSevenBuiltInRegimesComeInOrderWithTheirSwitches) {
  // The expected outcome for one regime, with the row's place in the table as its place in the
  // order. An empty disabledBy means that no context key switches the regime off; the UKAADC, GDPR
  // and CCPA rows carry one.
  struct Expected {
    const std::type_info* key;
    std::optional<std::string_view> disabledBy;
    bool (*isOfInterface)(const std::shared_ptr<IComplianceAdapter>&);
  };
  const std::vector<Expected> expected = {
      {&typeid(Adapter::IULMAdapter), std::nullopt, &Is<Adapter::IULMAdapter>},
      {&typeid(Adapter::ITOSAdapter), std::nullopt, &Is<Adapter::ITOSAdapter>},
      {&typeid(Adapter::UKAADC::IUKAADCAdapter), Keys::KeyUKAADCDisabled, &Is<Adapter::UKAADC::IUKAADCAdapter>},
      {&typeid(Adapter::IGDPRAdapter), Keys::KeyGDPRDisabled, &Is<Adapter::IGDPRAdapter>},
      {&typeid(Adapter::ICCPAAdapter), Keys::KeyCCPADisabled, &Is<Adapter::ICCPAAdapter>},
      {&typeid(Adapter::IPrivacySettingsAdapter), std::nullopt, &Is<Adapter::IPrivacySettingsAdapter>},
      {&typeid(Adapter::INoticeAdapter), std::nullopt, &Is<Adapter::INoticeAdapter>},
  };
  const auto regimes = ComplianceAdapterCatalogue::BuiltIn([] {}, nullptr);
  // Ends the test on a mismatch, because the loop counts by regimes and would read past the end of
  // a shorter table.
  ASSERT_EQ(regimes.size(), expected.size());
  for (std::size_t index = 0; index < regimes.size(); ++index) {
    SCOPED_TRACE(expected[index].key->name());
    // Compares the type_info objects and not their addresses, as the language does not promise a
    // single object per type.
    EXPECT_EQ(*regimes[index].key, *expected[index].key);
    EXPECT_EQ(regimes[index].disabledBy, expected[index].disabledBy);
    const std::shared_ptr<IComplianceAdapter> adapter = regimes[index].create();
    EXPECT_TRUE(expected[index].isOfInterface(adapter));
    // The first adapter is still held while the second is made, so equal addresses cannot come
    // from reused memory.
    EXPECT_NE(adapter, regimes[index].create()) << "each build is a fresh adapter";
  }
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance
