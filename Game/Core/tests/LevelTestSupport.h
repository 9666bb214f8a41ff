/*
 * Each test built on this fixture gets its own engine, store and doubles, which the constructor
 * loads into the process-wide service locator and the destructor takes out again. Code under test
 * finds them there through their interfaces, while the test reaches the same objects through the
 * fixture's members to set expectations. Finance is a strict mock, so a call without an
 * expectation fails the test; analytics, audio and localization are nice mocks that let such calls
 * pass and return default values.
 */
#pragma once
// What the level tests share: real preferences over a fresh folder behind the persistence service, and
// GoogleMock doubles of the services the level manager calls (analytics, coins, sound, texts), all in
// the process-wide container as the game has them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Testing/EngineTest.h"
#include "Game/Shell/Localization/ILocalization.h"
#include "Source/Framework/Core/Audio/IAudio.h"
#include "Source/Framework/Core/Infra/Language.h"
#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Core/Services/ServiceBatch.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Services/Analytics/Testing/MockAnalyticsService.h"
#include "Source/Framework/Services/Persistence/Testing/PreferencesPersistence.h"
#include "Source/Framework/Services/Finance/IFinance.h"

namespace Plovix::Game::Testing {

namespace Analytics = TovelGames::Framework::Services::Analytics;
namespace Finance = TovelGames::Framework::Services::Finance;
using Analytics::Testing::EntriesOf;
using Analytics::Testing::MockAnalyticsService;
using TovelGames::Framework::Core::AbstractService;
using TovelGames::Framework::Core::Infra::Language;
using TovelGames::Framework::Services::Persistence::IPersistencyService;

// It derives from AbstractService besides the interface, as the other doubles here do, so that the
// same object can be registered with the service locator and be called as IFinance.
class MockFinance : public AbstractService, public Finance::IFinance {
 public:
  // Neither callback runs by itself: a test that needs the purchase to go through gives the
  // expectation an action such as InvokeArgument<1>(), which calls success, or InvokeArgument<2>()
  // for failure.
  MOCK_METHOD(void, Purchase, (Item item, std::function<void()> success, std::function<void()> failure), (override));
  MOCK_METHOD(void, Purchase,
              (Item item, std::int32_t customPrice, std::function<void()> success, std::function<void()> failure),
              (override));
  // The two overloads take one argument each, so a bare wildcard in an expectation is ambiguous;
  // name the type, as in An<Item>() or An<std::int32_t>(). The Purchase overloads differ in
  // argument count and have no such problem.
  MOCK_METHOD(bool, HasBalanceFor, (Item item), (override));
  MOCK_METHOD(bool, HasBalanceFor, (std::int32_t price), (override));
  MOCK_METHOD(std::int32_t, GetCost, (Item item), (override));
  MOCK_METHOD(std::int32_t, GetBalance, (), (override));
  MOCK_METHOD(void, Reward, (Finance::Reason reason, std::int32_t amount), (override));
  MOCK_METHOD(void, RewardPurchase, (std::int32_t amount, const std::string& transactionId), (override));
  MOCK_METHOD(void, SyncTransactions, (const std::vector<Finance::Transaction>& newTransactions, bool cleanSync),
              (override));
  MOCK_METHOD(std::vector<Finance::Transaction>, GetTransactions, (), (override));
  MOCK_METHOD(void, AddBalanceUpdateListener, (const Finance::BalanceUpdateListener& callback), (override));
  MOCK_METHOD(void, RemoveBalanceUpdateListener, (const Finance::BalanceUpdateListener& callback), (override));
};

class MockAudio : public AbstractService, public TovelGames::Framework::Core::Audio::IAudio {
 public:
  using IAudio::PlayEffect;
  // Declaring this overload would hide the other PlayEffect overloads of IAudio, which is why the
  // using line above brings them back.
  MOCK_METHOD(void, PlayEffect, (std::string_view effect, float volume, float pitch, bool isLoop), (override));
  MOCK_METHOD(bool, IsMuted, (), (override));
  MOCK_METHOD(void, ToggleAudio, (), (override));
};

class MockLocalization : public AbstractService,
                         public TovelGames::Framework::Services::Localization::ILocalization<Language> {
 public:
  MOCK_METHOD(sys::SubscriptionId, AddOnLanguageChange, (LanguageChangeHandler handler), (override));
  MOCK_METHOD(bool, RemoveOnLanguageChange, (sys::SubscriptionId handler), (override));
  MOCK_METHOD(Language, activeLanguage, (), (const, override));
  // GoogleMock has no default value for a reference result, so a call without an action fails at
  // run time even in a nice mock. A test that reaches this sets ReturnRef to a vector that
  // outlives the calls.
  MOCK_METHOD(const std::vector<Language>&, availableLanguages, (), (const, override));
  // Without an action this returns an empty optional, not the defaultString passed in.
  MOCK_METHOD(std::optional<std::string>, GetStringOfKeyValue,
              (std::int32_t keyValue, std::optional<std::string> defaultString), (const, override));
  MOCK_METHOD(void, ChangeLanguage, (Language language), (override));
};

// A headless engine over a fresh folder with the persistence service and the doubles loaded.
class LevelServicesTest : public stavo::testing::EngineTest {
 protected:
  // The members below have their initial values before this body runs, so the batch receives
  // finished objects.
  LevelServicesTest() {
    TovelGames::Framework::Core::ServiceLocator::Instance().LoadServices(
        TovelGames::Framework::Core::ServiceBatch()
            .Add<IPersistencyService>(db_)
            .Add<Analytics::IAnalyticsService>(analytics_)
            .Add<Finance::IFinance>(finance_)
            .Add<TovelGames::Framework::Core::Audio::IAudio>(audio_)
            .Add<TovelGames::Framework::Services::Localization::ILocalization<Language>>(localization_));
  }
  // This body runs before the members and the engine base are destroyed, so the services still
  // exist while the locator lets go of them. Without it the next test in the process would start
  // with this test's doubles registered.
  ~LevelServicesTest() override { TovelGames::Framework::Core::ServiceLocator::Instance().Destroy(); }

  // A second store over the same preferences, as the next run of the game would read them.
  static std::shared_ptr<IPersistencyService> NewPersistence() {
    return TovelGames::Framework::Services::Persistence::Testing::NewPreferencesPersistence();
  }

  // The preferences file as the device has it now: only flushed values are there.
  std::string PreferencesOnDisk() const {
    return TovelGames::Framework::Services::Persistence::Testing::PreferencesOnDisk(folder_.Path());
  }

  // Base classes are constructed before members, so the headless engine is already up when this
  // store is made.
  std::shared_ptr<IPersistencyService> db_ = NewPersistence();
  // GoogleMock verifies expectations when the mock is destroyed, so a shared pointer kept beyond
  // the fixture would delay that check.
  std::shared_ptr<::testing::NiceMock<MockAnalyticsService>> analytics_ =
      std::make_shared<::testing::NiceMock<MockAnalyticsService>>();
  std::shared_ptr<::testing::StrictMock<MockFinance>> finance_ = std::make_shared<::testing::StrictMock<MockFinance>>();
  std::shared_ptr<::testing::NiceMock<MockAudio>> audio_ = std::make_shared<::testing::NiceMock<MockAudio>>();
  std::shared_ptr<::testing::NiceMock<MockLocalization>> localization_ =
      std::make_shared<::testing::NiceMock<MockLocalization>>();
};

}  // namespace Plovix::Game::Testing
