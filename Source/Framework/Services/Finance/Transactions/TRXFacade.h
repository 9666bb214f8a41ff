#pragma once
// The coin ledger: an append-only list of transactions in a signed pair of encrypted line files
// ("trxpers", "trxsign"). The balance is the sum of the changes, held at the 32-bit bounds, and is
// never stored. A pair that does not verify (and no interrupted write that does) is kept aside as
// "trxpers.corrupt" and "trxsign.corrupt" (then ".corrupt.1", …) and the ledger starts again empty.
// Every operation reads the files again. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "Source/Framework/Core/Crypto/SignedLineFiles.h"
#include "Source/Framework/Services/Finance/Transactions/CoinLedgerSettings.h"
#include "Source/Framework/Services/Finance/Transactions/Transaction.h"

namespace com::tovelgames::wendlow::finance::transactions {

class TRXFacade {
 public:
  explicit TRXFacade(const CoinLedgerSettings& settings);

  std::vector<Transaction> GetTransactions();
  std::int32_t GetBalance();
  // Appends a new transaction when it is valid and its reason is available.
  void BalanceUpdate(Reason reason, std::int32_t amount);
  // Appends the transaction when it is valid and appendable (its id and unique reason not held yet).
  void addTransaction(const Transaction& trx);
  // Appends, in order, the transactions the ledger does not hold yet.
  void SyncTransactions(const std::vector<Transaction>& newTransactions);
  void RemoveAllTransactions() { writeTransactions({}); }
  void writeTransactions(const std::vector<Transaction>& list);
  // The player's data deleted: both files in `folder` (the persistent-data folder when empty), their
  // temporary twins and the pairs kept aside. Needs none of the ledger's secrets; never throws.
  static void DeleteFiles(const std::string& folder = {});

 private:
  // The ledger's files, the one reader and writer.
  std::vector<Transaction> LoadTransactions();
  void PersistTransactions(const std::vector<Transaction>& list);
  void KeepDamagedFilesAside();

  TovelGames::Framework::Core::Crypto::SignedLineFiles files_;
};

}  // namespace com::tovelgames::wendlow::finance::transactions
