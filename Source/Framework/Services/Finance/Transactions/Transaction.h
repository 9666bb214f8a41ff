#pragma once
// One entry of the coin ledger: its id, why and by how much the coins changed. Stored as
// id + "$" + reason name + "$" + change. A transaction that is not valid is blanked.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Source/Framework/Services/Finance/Transactions/Reason.h"

namespace com::tovelgames::wendlow::finance::transactions {

class Transaction {
 public:
  // Separates the three fields of the stored text form.
  static constexpr char DELIMITER = '$';

  Transaction() = default;
  // A fresh id (32 lower-case hexadecimal digits); blanked when not valid.
  Transaction(Reason reason, std::int32_t amount);
  // From the stored text form; blanked when it has not exactly three fields or is not valid. An
  // unknown reason name reads as INVALID, an unreadable change as 0.
  static Transaction FromLine(std::string_view line);

  // A reason other than INVALID, an id, and a change other than 0.
  bool IsValid() const;
  void validate();
  void invalidate();
  std::string ToString() const;
  // No transaction of the list has this id, nor, for a unique reason, this reason.
  bool IsAppendable(const std::vector<Transaction>& list) const;

  std::string transactionId;
  Reason reason = Reason::INVALID;
  // Positive for credits, negative for debits.
  std::int32_t change = 0;
};

}  // namespace com::tovelgames::wendlow::finance::transactions
