#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Core/Console.h"
#include "Sdk/Ads/Engine/ConsentManagementReporter.h"
#include "Sdk/Ads/Engine/ConsentManager.h"
#include "Sdk/Ads/Engine/QadeContext.h"
#include "Sdk/Ads/Engine/tests/RecordingMirrors.h"

namespace Qalvi::QADE {
namespace {

using Implementation = InitializationConfiguration::Implementation;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kWrongRawImplementation =
    "[] QadeContext: Failed to create QadeContext! The RawImplementations of the passed UserContext or ULMContext "
    "are either null or are of the wrong type.";

std::shared_ptr<MediatorContext> Mediator() {
  return std::make_shared<MediatorContext>(std::make_shared<Core::Util::LooseMap>());
}

TEST(QadeContextTests, TheConsentSettingsReachTheConsentManagerAndTheReporterOnlyWhenWritten) {
  ConsentManager::ResetForNewRun();
  ConsentManagementReporter::SetUsercentricsSdkVersion("before");

  const QadeContext empty;
  EXPECT_FALSE(ConsentManager::Instance()->EnablePassiveMode());
  EXPECT_EQ(ConsentManagementReporter::UsercentricsSdkVersion(), "before");

  const QadeContext passive(nullptr, "2.15.4", true);
  EXPECT_TRUE(ConsentManager::Instance()->EnablePassiveMode());
  EXPECT_EQ(ConsentManagementReporter::UsercentricsSdkVersion(), "2.15.4");

  ConsentManager::ResetForNewRun();
  ConsentManagementReporter::SetUsercentricsSdkVersion("");
}

TEST(QadeContextTests, TheConstructorsTakeTheGivenMembersAndAlwaysHaveAUserContext) {
  const auto user = std::make_shared<UserContext>();
  const auto ulm = std::make_shared<ULMContext>();
  const auto mediator = Mediator();

  const QadeContext full(user, ulm, mediator, true);
  EXPECT_EQ(full.UserContext(), user);
  EXPECT_EQ(full.ULMContext(), ulm);
  EXPECT_EQ(full.MediatorContext(), mediator);
  EXPECT_EQ(full.UsercentricsSdkVersion(), "NOT_PROVIDED");
  EXPECT_TRUE(full.EnableCmpPassiveMode());

  const QadeContext plain(nullptr, "v", false);
  ASSERT_NE(plain.UserContext(), nullptr);
  EXPECT_EQ(plain.ULMContext(), nullptr);
  EXPECT_EQ(plain.UsercentricsSdkVersion(), "v");

  const QadeContext takenOver(full);
  EXPECT_EQ(takenOver.UserContext(), user);
  EXPECT_EQ(takenOver.ULMContext(), ulm);
  EXPECT_EQ(takenOver.MediatorContext(), mediator);
  EXPECT_EQ(takenOver.UsercentricsSdkVersion(), "NOT_PROVIDED");
  EXPECT_TRUE(takenOver.EnableCmpPassiveMode());
  EXPECT_NE(QadeContext().UserContext(), nullptr);
  ConsentManager::ResetForNewRun();
}

TEST(QadeContextTests, TheSwitchReachesEveryMemberAndBuildsTheEngineContextsMirrorOverTheirMirrors) {
  Testing::ScopedRecordingMirrors mirrors;
  QadeContext context(std::make_shared<UserContext>(), std::make_shared<ULMContext>(), "v", Mediator(), true);

  context.SetImplementation(Implementation::Native);

  EXPECT_THAT(mirrors.Take(),
              ElementsAre("new user", "new ulm", "new mediator(helium)", "new context(user,ulm,mediator)"));
  ASSERT_TRUE(context.IsNative());
  const auto* mirror = dynamic_cast<const Testing::RecordingQadeContext*>(context.RawImplementation());
  ASSERT_NE(mirror, nullptr);
  EXPECT_EQ(mirror->MirroredUser(), context.UserContext()->NativeMirror());
  EXPECT_EQ(mirror->MirroredUlm(), context.ULMContext()->NativeMirror());

  context.SetImplementation(Implementation::StavoQade);
  EXPECT_EQ(context.RawImplementation(), &context);
  EXPECT_EQ(context.UserContext()->RawImplementation(), context.UserContext().get());
  EXPECT_EQ(context.ULMContext()->RawImplementation(), context.ULMContext().get());
  EXPECT_THAT(mirrors.Take(), IsEmpty());
}

TEST(QadeContextTests, WithoutAMediatorContextTheEngineContextsMirrorIsBuiltOverTheUserMirrorAlone) {
  Testing::ScopedRecordingMirrors mirrors;
  QadeContext context(std::make_shared<UserContext>(), std::make_shared<ULMContext>(), "v", nullptr, true);

  context.SetImplementation(Implementation::Native);

  EXPECT_THAT(mirrors.Take(), ElementsAre("new user", "new ulm", "new context(user,null,null)"));
  EXPECT_TRUE(context.ULMContext()->IsNative());
  EXPECT_TRUE(context.IsNative());
}

TEST(QadeContextTests, AMemberWithoutANativeMirrorLeavesTheEngineContextAsItWasWithAWarning) {
  Testing::ScopedRecordingMirrors mirrors(Testing::ScopedRecordingMirrors::Options{.userMirrors = false});
  stavo::ConsoleCapture console;
  QadeContext context(std::make_shared<UserContext>(), std::make_shared<ULMContext>(), "v", Mediator(), true);

  context.SetImplementation(Implementation::Native);

  EXPECT_THAT(console.Texts(), ElementsAre(kWrongRawImplementation));
  EXPECT_EQ(context.RawImplementation(), nullptr);
  EXPECT_EQ(context.Implementation(), Implementation::Native);
  // What was done before the failing step stays.
  EXPECT_TRUE(context.ULMContext()->IsNative());
  EXPECT_TRUE(context.MediatorContext()->IsNative());
  EXPECT_THAT(mirrors.Take(), ElementsAre("new ulm", "new mediator(helium)"));
}

}  // namespace
}  // namespace Qalvi::QADE
