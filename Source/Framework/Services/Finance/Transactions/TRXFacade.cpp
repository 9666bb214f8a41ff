/*
 * Stores the coin transactions in two files, the lines and their signature, and keeps no list in
 * memory: a read loads the files, and a change loads the list, alters it and writes all of it
 * back. Loading tries the final pair, then an interrupted write; if neither gives a list, the pair
 * is moved aside and an empty ledger begins. Errors while reading or writing are logged and not
 * passed to the caller.
 */
#include "Source/Framework/Services/Finance/Transactions/TRXFacade.h"

#include <exception>
#include <optional>
#include <string>

#include "Base/Saturated.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Console.h"

namespace com::tovelgames::wendlow::finance::transactions {
namespace {

using Lines = TovelGames::Framework::Core::Crypto::SignedLineFiles::Lines;

constexpr const char* kTransactionsFile = "/trxpers";
constexpr const char* kSignatureFile = "/trxsign";

std::string FolderOf(const std::string& folder) { return folder.empty() ? stavo::Application::persistentDataPath() : folder; }

// Call it only from within a catch block, since std::current_exception is null elsewhere.
void LogError(const std::string& message) {
  stavo::Console::LogError(message);
  stavo::Console::LogException(std::current_exception());
}

std::vector<Transaction> TransactionsOf(const Lines& lines) {
  std::vector<Transaction> list;
  for (const std::string& line : lines) {
    Transaction trx = Transaction::FromLine(line);
    // A skipped line is also gone from the files after the next change, because the whole list is
    // written back.
    if (trx.reason != Reason::INVALID) list.push_back(std::move(trx));
  }
  return list;
}

}  // namespace

TRXFacade::TRXFacade(const CoinLedgerSettings& settings)
    : files_(FolderOf(settings.folder) + kTransactionsFile, FolderOf(settings.folder) + kSignatureFile, settings.salt,
             settings.key, settings.iv, settings.beforeWriteStep) {}

void TRXFacade::DeleteFiles(const std::string& folder) {
  TovelGames::Framework::Core::Crypto::SignedLineFiles::DeleteAll(FolderOf(folder) + kTransactionsFile,
                                                                 FolderOf(folder) + kSignatureFile);
}

std::vector<Transaction> TRXFacade::GetTransactions() { return LoadTransactions(); }

std::int32_t TRXFacade::GetBalance() {
  // Summed wide, so credits and debits cancel exactly; only the total stops at the 32-bit bounds.
  std::int64_t sum = 0;
  for (const Transaction& trx : GetTransactions()) sum += trx.change;
  // A sum of 3000000000 comes back as 2147483647.
  return sys::SaturatedInt32(sum);
}

void TRXFacade::BalanceUpdate(Reason reason, std::int32_t amount) { addTransaction(Transaction(reason, amount)); }

void TRXFacade::addTransaction(const Transaction& trx) {
  // A refused transaction is dropped without a word and nothing is written; a caller that has to
  // know must check first, as RewardPurchase does.
  if (!trx.IsValid()) return;
  std::vector<Transaction> ledger = GetTransactions();
  if (!trx.IsAppendable(ledger)) return;
  ledger.push_back(trx);
  writeTransactions(ledger);
}

void TRXFacade::SyncTransactions(const std::vector<Transaction>& newTransactions) {
  std::vector<Transaction> ledger = GetTransactions();
  for (const Transaction& trx : newTransactions) {
    // Checked against the growing list, so when two new transactions exclude each other the
    // earlier one stays.
    if (trx.IsAppendable(ledger)) ledger.push_back(trx);
  }
  // One write for the whole batch, made even if nothing was added.
  writeTransactions(ledger);
}

void TRXFacade::writeTransactions(const std::vector<Transaction>& list) { PersistTransactions(list); }

std::vector<Transaction> TRXFacade::LoadTransactions() {
  try {
    // No value and an exception both lead on to the recovery below. A value with no lines is a
    // proper empty ledger and is returned here.
    if (const std::optional<Lines> lines = files_.ReadFinal()) return TransactionsOf(*lines);
  } catch (...) {
    LogError("[TRANSACTIONS] File not found.");
  }
  try {
    // A write that stopped between its steps left a pair that verifies.
    if (const std::optional<Lines> lines = files_.RecoverInterruptedWrite()) return TransactionsOf(*lines);
  } catch (...) {
    LogError("[TRANSACTIONS] File not found.");
  }
  stavo::Console::Log("[TRANSACTIONS] Failed.");
  // Must come before the empty ledger is written, which would otherwise take the place of the
  // damaged pair.
  KeepDamagedFilesAside();
  PersistTransactions({});
  return {};
}

void TRXFacade::KeepDamagedFilesAside() {
  try {
    const std::string suffix = files_.MoveFinalPairAside();
    if (!suffix.empty()) stavo::Console::LogError("[TRANSACTIONS] The damaged files are kept with the suffix " + suffix + ".");
  } catch (...) {
    LogError("[TRANSACTIONS] The damaged files could not be kept aside.");
  }
}

void TRXFacade::PersistTransactions(const std::vector<Transaction>& list) {
  Lines lines;
  lines.reserve(list.size());
  for (const Transaction& trx : list) lines.push_back(trx.ToString());
  try {
    // A failure ends in the log only. FinanceProvider reads the balance back from the files
    // afterwards, so its cache follows what they hold.
    files_.Write(lines);
  } catch (...) {
    LogError("[TRANSACTIONS] Error writing.");
  }
}

}  // namespace com::tovelgames::wendlow::finance::transactions
