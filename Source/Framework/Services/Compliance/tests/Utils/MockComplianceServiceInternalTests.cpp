/*
 * Checks that the mock compliance service reports everything as resolved as soon as it is
 * initialised, and has no adapter, popup or localization to offer. One list collects the events
 * and callbacks, so their order is checked together.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Source/Framework/Services/Compliance/Utils/MockComplianceServiceInternal.h"

namespace TovelGames::Framework::Services::Compliance {
namespace {

using ::testing::ElementsAre;

// An adapter type made up for the lookups below, which must fail for it.
class SomeAdapter : public IComplianceAdapter {};

TEST(MockComplianceServiceInternalTest, ResolvesEverythingAtOnceWithoutAnyAdapter) {
  MockComplianceServiceInternal mock;
  std::vector<std::string> notes;
  // Subscribed before Initialize, because both events are raised inside that call, the age gate
  // first.
  mock.OnAgeGateVerified().Subscribe(
      [&](const IComplianceBase* sender) { notes.push_back(sender == &mock ? "age gate" : "other sender"); });
  mock.OnAllResolved().Subscribe([&](const IComplianceBase*) { notes.push_back("all resolved"); });

  mock.Initialize();
  // True means the callback has already run, with no frame or later event needed.
  EXPECT_TRUE(mock.WhenAllResolved([&] { notes.push_back("when all resolved"); }));
  EXPECT_TRUE(mock.WhenAgeGateVerified([&] { notes.push_back("when age gate"); }));
  mock.ShowPrivacySettingsDialog([&] { notes.push_back("dismissed"); });
  EXPECT_THAT(notes, ElementsAre("age gate", "all resolved", "when all resolved", "when age gate", "dismissed"));

  EXPECT_TRUE(mock.IsAllResolved());
  EXPECT_TRUE(mock.IsAgeGateVerified());
  std::shared_ptr<SomeAdapter> adapter;
  EXPECT_FALSE(mock.TryGetAdapter(adapter));
  EXPECT_FALSE(adapter);
  EXPECT_FALSE(mock.HasAdapter<SomeAdapter>());
  EXPECT_FALSE(mock.CanShowNoticePopup(nullptr));
  EXPECT_FALSE(mock.GetLocalization());
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance
