#pragma once
// One entry of the coin ledger: its id, why and by how much the coins changed. The ledger's rules
// (validation, the stored text form) come with the ledger itself.

#include <cstdint>
#include <string>

#include "Source/Framework/Services/Finance/Transactions/Reason.h"

namespace com::tovelgames::wendlow::finance::transactions {

class Transaction {
 public:
  // Separates the three fields of the stored text form.
  static constexpr char DELIMITER = '$';

  std::string transactionId;
  Reason reason = Reason::INVALID;
  // Positive for credits, negative for debits.
  std::int32_t change = 0;
};

}  // namespace com::tovelgames::wendlow::finance::transactions
