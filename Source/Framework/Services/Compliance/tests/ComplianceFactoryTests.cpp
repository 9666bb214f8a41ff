/*
 * Asks the factory for five components and checks the concrete class behind each returned pointer;
 * for the platform layer and the rest component it also checks that a second call gives a
 * different object. The pieces are built in the order they depend on each other: the platform
 * layer goes into the rest component, the localization and the dialog manager, and the dialog
 * manager also takes the localization and the analytics binding.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Testing/EngineTest.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"
#include "Source/Framework/Services/Compliance/Analytics/AnalyticsBinding.h"
#include "Source/Framework/Services/Compliance/ComplianceFactory.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceInternalProvider.h"
#include "Source/Framework/Services/Compliance/Dialogs/DialogManager.h"
#include "Source/Framework/Services/Compliance/LegalTexts/Localization.h"
#include "Source/Framework/Services/Compliance/Platform/StavoPlatformLayer.h"
#include "Source/Framework/Services/Compliance/Rest/ComplianceRestInternal.h"

namespace TovelGames::Framework::Services::Compliance {
namespace {

class ComplianceFactoryTest : public stavo::testing::EngineTest {};

TEST_F(ComplianceFactoryTest, EveryCallBuildsANewBuiltInComponent) {
  const auto platform = ComplianceFactory::CreatePlatformLayer();
  EXPECT_TRUE(std::dynamic_pointer_cast<StavoPlatformLayer>(platform));
  // `platform` keeps the first object alive during the second call, so unequal pointers prove a
  // new object; a freed one could have had its address reused.
  EXPECT_NE(ComplianceFactory::CreatePlatformLayer(), platform);

  const auto analytics = ComplianceFactory::CreateAnalyticsBinding(
      std::make_shared<::testing::NiceMock<Analytics::Testing::MockAnalyticsService>>());
  EXPECT_TRUE(std::dynamic_pointer_cast<AnalyticsBinding>(analytics));

  const auto rest = ComplianceFactory::CreateRestInternal("secret", platform);
  EXPECT_TRUE(std::dynamic_pointer_cast<ComplianceRestInternal>(rest));
  EXPECT_NE(ComplianceFactory::CreateRestInternal("secret", platform), rest);

  // Only the context is set and the other ten arguments are null, so creating the localization
  // must not depend on them.
  const auto bag = std::make_shared<const ComplianceServiceInternalProvider>(
      nullptr, &Core::Context::GetInstance(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
      nullptr);
  const auto localization = ComplianceFactory::CreateLocalization(bag, platform);
  EXPECT_TRUE(std::dynamic_pointer_cast<Localization>(localization));

  EXPECT_TRUE(std::dynamic_pointer_cast<DialogManager>(
      ComplianceFactory::CreateDialogManager(localization, platform, analytics)));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance
