// The consent pass's processing of a consent configuration in passive and active mode, the active chain
// over the consent-management SDK, and the end in the native SDK's own consent management.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Engine/ConsentManagementUtils.h"
#include "Sdk/Ads/Engine/tests/ConsentTestSupport.h"

namespace Qalvi::QADE::testing {
namespace {

using Texts = std::vector<std::string>;
using Vendor = ConsentManagementConfiguration::Implementation;
using Utils = ConsentManagementUtils;

// Fixture for the pass. The applier and the completion callback write into the one inherited
// journal, so comparing that list checks both which calls were made and their order.
class ConsentPassTests : public ConsentTest {
 protected:
  ConsentPassTests() {
    // The base constructor has already reset the manager and created the journal by now, so the
    // applier lands on the manager the test uses.
    JournalTheApplier();
    // Supplies the "[Native]" prefix that the expected console lines carry. The name is static
    // state, so the destructor blanks it again.
    AdLogger::SetImplementation("Native");
  }
  ~ConsentPassTests() override { AdLogger::SetImplementation(""); }

  Utils::OnComplete Completion() {
    return [this] { journal_.push_back("complete"); };
  }
  // The lines of the console capture that are the pass's own, without the manager's.
  static Texts PassLines(const stavo::ConsoleCapture& console) {
    Texts lines;
    for (const auto& line : console.Texts()) {
      // Only the exact text "ConsentManager:" is filtered out. Lines of
      // "ConsentManagementStorage:" do not contain it and stay in the result.
      if (line.find("ConsentManager:") == std::string::npos) lines.push_back(line);
    }
    return lines;
  }
};

TEST_F(ConsentPassTests, AConfigurationIsStoredInPassiveModeAndAppliedOrDeclinedInActiveMode) {
  ConsentManagementConfiguration::Mappings mappings;
  mappings.Add("T1", "admob");
  // Carries a vendor and a mapping but is switched off, so its row shows what active mode does
  // with a real vendor that is not enabled.
  const ConsentManagementConfiguration disabled(Vendor::Usercentrics, "s", false, false, mappings);
  struct Case {
    const char* name;
    bool passive;
    std::optional<ConsentManagementConfiguration> configuration;
    Journal expected;
    std::optional<Vendor> stored;
  };
  // Passive rows report Usercentrics as enabled to the applier whatever was passed in, while the
  // stored vendor is the passed one, or Usercentrics if there was none. Active rows store nothing
  // here, and only the disabled vendor's row also applies an empty consent map.
  const Case cases[] = {
      {"passive, none", true, std::nullopt, {"collect=false", "attributes Usercentrics true false", "complete"},
       Vendor::Usercentrics},
      {"passive, default", true, ConsentManagementConfiguration::GetDefaultConfig(),
       {"collect=false", "attributes Usercentrics true false", "complete"}, Vendor::Qalvi},
      {"active, none", false, std::nullopt, {"collect=false", "attributes Qalvi false false", "complete"}, std::nullopt},
      {"active, default", false, ConsentManagementConfiguration::GetDefaultConfig(),
       {"collect=false", "attributes Qalvi false false", "complete"}, std::nullopt},
      {"active, disabled", false, disabled,
       {"collect=false", "attributes Usercentrics false false", "apply {} gdpr=false", "complete"}, std::nullopt},
  };
  for (const auto& test : cases) {
    // The manager is shared by the rows. Without this, a configuration stored by a passive row
    // would still be there when an active row expects none.
    Manager()->SetConsentManagementConfiguration(std::nullopt);
    Manager()->SetEnablePassiveMode(test.passive);
    // Emptied after the setters, so that only calls made by the pass itself are compared.
    journal_.clear();
    const stavo::ConsoleCapture console;

    Utils::ProcessConsentManagementConfiguration(test.configuration, Completion(), "p1");

    EXPECT_EQ(journal_, test.expected) << test.name;
    const auto& stored = Manager()->GetConsentManagementConfiguration();
    EXPECT_EQ(stored ? std::optional<Vendor>(stored->Vendor) : std::nullopt, test.stored) << test.name;
    if (test.passive) {
      EXPECT_EQ(PassLines(console), Texts{"[Native] Consent management passive mode enabled"}) << test.name;
      // With no configuration passed in, the one that the pass stores must be enabled. For a
      // passed configuration the second operand is already true, so nothing is asked of its flag.
      EXPECT_TRUE(stored->Enabled || test.configuration) << test.name;
    }
  }
}

// Storage starts empty, so "p1" is new: there is no session to clear, the controller's session is
// restored, and the player and time stamp are flushed last.
TEST_F(ConsentPassTests, ActiveModeRestoresTheServersSessionForANewPlayerAndKeepsThePlayer) {
  Sdk().AnswerInitializationWith({false, Consents(true, true)});
  // Differs from the initialization answer in "T2", which turns from true to false.
  Sdk().AnswerRestoresWith({false, Consents(true, false)});
  auto configuration = UsercentricsConfiguration();
  configuration.ControllerId = "c-1";
  configuration.LastUpdated = sys::DateTime::FromUnixMilliseconds(5'000);
  const stavo::ConsoleCapture console;

  Utils::ProcessConsentManagementConfiguration(configuration, Completion(), "p1");

  EXPECT_EQ(Sdk().ControllerId(), "c-1");
  EXPECT_EQ(journal_.back(), "complete");
  // Together with the check above, this means that the callback ran exactly once and after all
  // other journal entries.
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "complete"), 1);
  EXPECT_EQ(PassLines(console),
            (Texts{"[Native] Clearing of consent management session information is not required",
                   "[Native] Successfully restored consent management session with controller ID c-1",
                   R"([Native] ConsentManagementStorage: Flushed PlayerId: "p1" and LastUpdated: "01/01/1970 00:00:05 +00:00" to storage)"}));
  EXPECT_EQ(Manager()->Storage().PlayerId(), "p1");
  EXPECT_EQ(Manager()->Storage().LastUpdated(), sys::DateTime::FromUnixMilliseconds(5'000));
}

TEST_F(ConsentPassTests, ActiveModeForTheSamePlayerWithoutAControllerClearsTheSessionAndRestoresNothing) {
  // The same player is already stored, with a stamp of 1,000 ms against the configuration's 2,000
  // ms. That combination leads to the clear expected below.
  Manager()->Storage().Flush("p1", sys::DateTime::FromUnixMilliseconds(1'000));
  Sdk().AnswerInitializationWith({false, Consents(true, true)});
  auto configuration = UsercentricsConfiguration();
  configuration.LastUpdated = sys::DateTime::FromUnixMilliseconds(2'000);
  const stavo::ConsoleCapture console;

  Utils::ProcessConsentManagementConfiguration(configuration, Completion(), "p1");

  EXPECT_EQ(journal_.back(), "complete");
  // The clear comes before the flush, so the storage ends with the new stamp, 2,000 ms, shown as
  // 00:00:02.
  EXPECT_EQ(PassLines(console),
            (Texts{"[Native] ConsentManagementStorage: Cleared PlayerId and LastUpdated values from storage",
                   "[Native] Consent management session restoration is not required",
                   R"([Native] ConsentManagementStorage: Flushed PlayerId: "p1" and LastUpdated: "01/01/1970 00:00:02 +00:00" to storage)"}));
  EXPECT_EQ(Manager()->Storage().PlayerId(), "p1");
  EXPECT_EQ(Manager()->Storage().LastUpdated(), sys::DateTime::FromUnixMilliseconds(2'000));
}

TEST_F(ConsentPassTests, AFailedClearEndsTheChainWithItsWarning) {
  // A different stored player, "p0", makes the pass for "p1" attempt a clear, which the next lines
  // turn into a failure.
  Manager()->Storage().Flush("p0", sys::DateTime::FromUnixMilliseconds(1'000));
  Sdk().AnswerInitializationWith({false, Consents(true, true)});
  Sdk().FailClearsWith("busy");
  const stavo::ConsoleCapture console;

  Utils::ProcessConsentManagementConfiguration(UsercentricsConfiguration(), Completion(), "p1");

  EXPECT_EQ(journal_.back(), "complete");
  // The warning is the only line: neither a restoration nor a flush is reported after it. The
  // completion still runs, so a caller waiting on it is not left hanging.
  EXPECT_EQ(PassLines(console), Texts{"[Native] Failed to clear consent management session information: busy"});
}

TEST_F(ConsentPassTests, TheEngineSideImplementationKeepsItsOwnConsentManagementUntouched) {
  Manager()->SetImplementation(ConsentManager::Implementation::StavoQade);
  // Handed over again after the switch of implementation, so that a call to the applier would show
  // up in the journal.
  JournalTheApplier();
  Utils::OnCompleteUsingDefaults(Completion());
  // No "collect" or "attributes" entry: with this implementation the defaults path goes straight
  // to the completion.
  EXPECT_EQ(journal_, Journal{"complete"});
}

}  // namespace
}  // namespace Qalvi::QADE::testing
