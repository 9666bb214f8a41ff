/*
 * Runs the coin ledger against real files in a temporary folder, with fixed test secrets and a
 * captured console. Most checks change the ledger through one facade and read it back through the
 * same one, which also shows what reached the files, since the facade keeps no entries between
 * calls. Damage is done from outside, by writing, swapping or removing the files, or from inside,
 * by a hook that throws before a chosen write step. Tagged console lines tell whether a load met a
 * failure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Testing/FileContents.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Source/Framework/Core/Context/Testing/ScopedDeploymentSecrets.h"
#include "Source/Framework/Services/Finance/Transactions/TRXFacade.h"

namespace com::tovelgames::wendlow::finance::transactions {
namespace {

using TovelGames::Framework::Core::Crypto::SignedLineFiles;
using TovelGames::Framework::Core::Crypto::WriteStep;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;

// A ledger in a fresh folder, with a first load that made its empty, valid files.
class CoinLedgerTest : public ::testing::Test {
 protected:
  // The balance call is made for its load, which creates the files; the console is cleared
  // afterwards so that a test sees only the messages of its own steps.
  CoinLedgerTest() {
    ledger_.GetBalance();
    console_.Clear();
  }

  CoinLedgerSettings Settings() const {
    CoinLedgerSettings settings = CoinLedgerSettings::Default();
    settings.folder = folder_.Path().string();
    return settings;
  }
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (const Transaction& trx : ledger_.GetTransactions()) lines.push_back(trx.ToString());
    return lines;
  }
  std::filesystem::path File(const char* name) const { return folder_.Path() / name; }
  // Picks lines by the ledger's tag, so other console output cannot upset a test that expects no
  // failure.
  std::vector<std::string> FailureLines() const {
    std::vector<std::string> lines;
    for (const auto& line : console_.Texts()) {
      if (line.find("[TRANSACTIONS]") != std::string::npos) lines.push_back(line);
    }
    return lines;
  }

  // A key, IV and salt of the tests' own in place of the deployed ones.
  const TovelGames::Framework::Core::Testing::ScopedDeploymentSecrets secrets_{
      {{"coinLedgerKey", "00112233445566778899aabbccddeeff"},
       {"coinLedgerIv", "0f0e0d0c0b0a09080706050403020100"},
       {"coinLedgerSalt", "test-ledger-salt/0123456789abcdef0123456789abcdef0123456789abcdef0123456789"}}};
  // The order of these members matters, as they are built from top to bottom: the secrets come
  // before the settings that use them, and the folder before the ledger, because Settings() asks
  // it for its path.
  stavo::testing::TemporaryFolder folder_;
  TRXFacade ledger_{Settings()};
  stavo::ConsoleCapture console_;
};

TEST_F(CoinLedgerTest, TheBalanceIsTheSumOfTheTransactionsInLedgerOrder) {
  EXPECT_EQ(ledger_.GetBalance(), 0);
  ledger_.BalanceUpdate(Reason::PURCHASE, 1800);
  ledger_.BalanceUpdate(Reason::SPENT, -250);
  EXPECT_EQ(ledger_.GetBalance(), 1550);
  EXPECT_THAT(Lines(), ElementsAre(MatchesRegex("[0-9a-f]{32}\\$PURCHASE\\$1800"),
                                   MatchesRegex("[0-9a-f]{32}\\$SPENT\\$-250")));

  // Another facade over the same files sees the same ledger.
  EXPECT_EQ(TRXFacade(Settings()).GetBalance(), 1550);
}

TEST_F(CoinLedgerTest, ABalanceBeyond32BitsStopsAtTheBoundInsteadOfWrapping) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  struct Case {
    const char* name;
    std::vector<std::int32_t> changes;
    std::int32_t balance;
  };
  // The last two rows show that the bound applies to the finished sum, not to each step. For kMax,
  // kMax, -kMax, -1 the full sum is kMax - 1, while bounding after each entry would give kMax,
  // kMax, 0 and then -1. Likewise kMin, kMin, kMax, kMax must give -2, not kMax - 1.
  const Case cases[] = {
      {"credits past the top", {kMax, kMax, 5}, kMax},
      {"debits past the bottom", {kMin, -1, kMin}, kMin},
      {"a debit back within range", {kMax, kMax, -kMax, -1}, kMax - 1},
      {"credits back within range", {kMin, kMin, kMax, kMax}, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ledger_.RemoveAllTransactions();
    for (const std::int32_t change : c.changes) ledger_.BalanceUpdate(Reason::PURCHASE, change);
    // Entries beyond the bound are still stored in full; only the balance read from them is
    // limited.
    ASSERT_EQ(ledger_.GetTransactions().size(), c.changes.size());
    EXPECT_EQ(ledger_.GetBalance(), c.balance);
  }
}

// Of four calls one leaves an entry: the first has no change, the second no usable reason, and the
// fourth repeats a reason that may occur once.
TEST_F(CoinLedgerTest, InvalidTransactionsAndASecondInitialAreDropped) {
  ledger_.BalanceUpdate(Reason::SCORE_REWARD, 0);
  ledger_.BalanceUpdate(Reason::INVALID, 5);
  ledger_.BalanceUpdate(Reason::INITIAL, 100);
  ledger_.BalanceUpdate(Reason::INITIAL, 100);
  EXPECT_EQ(ledger_.GetTransactions().size(), 1u);
  EXPECT_EQ(ledger_.GetBalance(), 100);
}

TEST_F(CoinLedgerTest, UnreadableLinesAreDroppedButStillCountInTheSignature) {
  SignedLineFiles files(File("trxpers"), File("trxsign"), Settings().salt, Settings().key, Settings().iv);
  // Written through the signing writer, so the pair verifies although three of its lines are
  // unusable: one has a reason that is not known, one has two fields, and one has a change that is
  // no number. Only the 40 counts, and no failure is logged because dropping a line is not damage.
  files.Write({"0123456789abcdef0123456789abcdef$PURCHASE$40", "abc$BONUS$10", "x$SPENT", "y$SPENT$lots"});
  EXPECT_EQ(ledger_.GetBalance(), 40);
  EXPECT_THAT(FailureLines(), IsEmpty());
}

TEST_F(CoinLedgerTest, ALedgerThatDoesNotVerifyIsKeptAsideAndResetToAnEmptyValidOne) {
  // Starts from a valid ledger worth 400 coins, then spoils it in one way, so a balance of 0
  // afterwards can only come from the reset.
  const auto tamper = [&](const char* what) {
    ledger_.BalanceUpdate(Reason::PURCHASE, 500);
    ledger_.BalanceUpdate(Reason::SPENT, -100);
    const std::string data = stavo::testing::ReadFile(File("trxpers"));
    const std::string signature = stavo::testing::ReadFile(File("trxsign"));
    if (std::string(what) == "edited line") {
      // Keeps the first line alone. That line is still readable by itself, and without the
      // signature check the ledger would show 500, with the debit of 100 gone.
      stavo::testing::WriteFile(File("trxpers"), data.substr(0, data.find('\n') + 1));
    }
    if (std::string(what) == "no signature") std::filesystem::remove(File("trxsign"));
    if (std::string(what) == "swapped") {
      stavo::testing::WriteFile(File("trxpers"), signature);
      stavo::testing::WriteFile(File("trxsign"), data);
    }
    if (std::string(what) == "damaged") stavo::testing::WriteFile(File("trxpers"), "%%% not base64 %%%\n");
  };
  const auto contentOf = [](const std::filesystem::path& file) {
    return std::filesystem::exists(file) ? std::optional(stavo::testing::ReadFile(file)) : std::nullopt;
  };
  struct Case {
    const char* what;
    const char* keptAs;
  };
  // The rows share one folder and must keep this order: each round leaves another pair behind, so
  // the next one has to take the next free suffix.
  for (const Case& damage : {Case{"edited line", ".corrupt"}, Case{"no signature", ".corrupt.1"},
                             Case{"swapped", ".corrupt.2"}, Case{"damaged", ".corrupt.3"}}) {
    SCOPED_TRACE(damage.what);
    console_.Clear();
    tamper(damage.what);
    const std::optional<std::string> data = contentOf(File("trxpers"));
    // Read before the load, which moves the pair. In the "no signature" round this is empty, and
    // the check below then expects that no signature was kept either.
    const std::optional<std::string> signature = contentOf(File("trxsign"));

    EXPECT_EQ(ledger_.GetBalance(), 0);

    EXPECT_THAT(FailureLines(), testing::Contains(HasSubstr("[TRANSACTIONS] Failed.")));
    EXPECT_EQ(contentOf(File("trxpers").string() + damage.keptAs), data) << "the damaged pair is kept, none overwritten";
    EXPECT_EQ(contentOf(File("trxsign").string() + damage.keptAs), signature);
    console_.Clear();
    EXPECT_THAT(ledger_.GetTransactions(), IsEmpty());
    EXPECT_THAT(FailureLines(), IsEmpty());  // the files verify again
  }
}

// Missing files on a first start are not damage: the load makes the pair and leaves no ".corrupt"
// file.
TEST_F(CoinLedgerTest, AFirstStartHasNothingToKeepAside) {
  stavo::testing::TemporaryFolder fresh;
  CoinLedgerSettings settings = Settings();
  settings.folder = fresh.Path().string();
  TRXFacade ledger(settings);

  EXPECT_EQ(ledger.GetBalance(), 0);

  for (const auto& entry : std::filesystem::directory_iterator(fresh.Path())) {
    EXPECT_THAT(entry.path().filename().string(), testing::AnyOf("trxpers", "trxsign"));
  }
}

TEST_F(CoinLedgerTest, DeletingTheFilesLeavesNoTransactionOnTheDevice) {
  ledger_.BalanceUpdate(Reason::PURCHASE, 500);
  stavo::testing::WriteFile(File("trxsign"), "damaged\n");
  // By the time of the deletion the folder holds a live pair, a pair kept aside and a leftover
  // temporary file, so an empty folder proves that each kind is removed.
  ledger_.GetBalance();  // keeps the damaged pair aside
  ledger_.BalanceUpdate(Reason::SCORE_REWARD, 20);
  stavo::testing::WriteFile(File("trxpers.tmp"), "an interrupted write\n");

  TRXFacade::DeleteFiles(folder_.Path().string());

  EXPECT_TRUE(std::filesystem::is_empty(folder_.Path()));
}

TEST_F(CoinLedgerTest, SyncAppendsOnlyWhatTheLedgerDoesNotHold) {
  ledger_.BalanceUpdate(Reason::INITIAL, 50);
  Transaction first(Reason::PURCHASE, 100);
  Transaction again = first;
  again.change = 999;
  // Two of the four are refused: "again" has the id of "first", whatever its change, and a second
  // INITIAL is not allowed. Because "again" meets "first" in the same call, entries must also be
  // checked against those just added. The balance is 50 + 100 - 30 = 120.
  ledger_.SyncTransactions({first, again, Transaction(Reason::INITIAL, 70), Transaction(Reason::SPENT, -30)});
  EXPECT_EQ(ledger_.GetBalance(), 120);
  EXPECT_EQ(ledger_.GetTransactions().size(), 3u);
}

TEST_F(CoinLedgerTest, AWriteStoppedAtAnyStepLosesNoCoins) {
  ledger_.BalanceUpdate(Reason::PURCHASE, 300);
  for (const WriteStep step : {WriteStep::WriteTemporaryData, WriteStep::WriteTemporarySignature,
                               WriteStep::ReplaceData, WriteStep::ReplaceSignature}) {
    SCOPED_TRACE(static_cast<int>(step));
    const std::int32_t before = ledger_.GetBalance();
    CoinLedgerSettings crashing = Settings();
    // The hook runs before its step, so stopping at ReplaceSignature means the new data is already
    // in place under the old signature. From 300 coins the first three stops leave 300, and the
    // last one gives 320 after the next load.
    crashing.beforeWriteStep = [step](WriteStep now) {
      if (now == step) throw std::runtime_error("stopped");
    };
    TRXFacade(crashing).BalanceUpdate(Reason::SCORE_REWARD, 20);
    const std::int32_t after = ledger_.GetBalance();
    // Before the data is in place the write is lost; from then on it is completed on the next load.
    EXPECT_EQ(after, step == WriteStep::ReplaceSignature ? before + 20 : before);
  }
}

}  // namespace
}  // namespace com::tovelgames::wendlow::finance::transactions
