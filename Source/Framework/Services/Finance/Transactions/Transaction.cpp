/*
 * Turns coin transactions into ledger lines and back, and decides which may join a list. Both ways
 * of building one from values end in validate(), which blanks whatever fails IsValid(), so a
 * caller checks validity instead of catching an error. ToString() writes the form that FromLine()
 * splits again, while IsAppendable() compares an entry with those already held.
 */
#include "Source/Framework/Services/Finance/Transactions/Transaction.h"

#include <algorithm>

#include "Base/Guid.h"
#include "Base/Invariant.h"
#include "Source/Framework/Core/Extensions/EnumUtils.h"

namespace com::tovelgames::wendlow::finance::transactions {
namespace {

using TovelGames::Framework::Core::EnumMembers;

// Names are matched exactly, as they are stored.
Reason ReasonNamed(std::string_view name) {
  for (const auto& member : EnumMembers<Reason>::list) {
    if (member.name == name) return member.value;
  }
  return Reason::INVALID;
}

// Cuts at each delimiter and keeps empty pieces: "a$$5" gives "a", "" and "5", and an empty line
// gives one empty field. The views point into the caller's text and must not outlive it.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  while (true) {
    const std::size_t at = line.find(Transaction::DELIMITER);
    fields.push_back(line.substr(0, at));
    if (at == std::string_view::npos) return fields;
    line.remove_prefix(at + 1);
  }
}

}  // namespace

bool ReasonExtensions::IsAvailable(Reason reason, const std::vector<Transaction>& list) {
  return !IsUnique(reason) ||
         std::none_of(list.begin(), list.end(), [reason](const Transaction& trx) { return trx.reason == reason; });
}

Transaction::Transaction(Reason reason, std::int32_t amount)
    : transactionId(sys::Guid::NewGuid().ToString("N")), reason(reason), change(amount) {
  validate();
}

Transaction Transaction::FromLine(std::string_view line) {
  const std::vector<std::string_view> fields = Fields(line);
  Transaction trx;
  if (fields.size() != 3) return trx;
  trx.transactionId = std::string(fields[0]);
  trx.reason = ReasonNamed(fields[1]);
  // A change of 0 is not valid, so unreadable or out-of-range text makes validate() blank the
  // whole entry.
  trx.change = sys::ParseInt32(fields[2]).value_or(0);
  trx.validate();
  return trx;
}

bool Transaction::IsValid() const { return reason != Reason::INVALID && !transactionId.empty() && change != 0; }

void Transaction::validate() {
  if (!IsValid()) invalidate();
}

// Clears the three fields together, back to the default state, so no half-filled entry is left.
void Transaction::invalidate() {
  transactionId.clear();
  reason = Reason::INVALID;
  change = 0;
}

std::string Transaction::ToString() const {
  return transactionId + DELIMITER + *TovelGames::Framework::Core::EnumUtils::ToString<Reason>(reason) + DELIMITER +
         sys::ToInvariantString(change);
}

bool Transaction::IsAppendable(const std::vector<Transaction>& list) const {
  return std::none_of(list.begin(), list.end(), [this](const Transaction& other) {
    return other.transactionId == transactionId || (ReasonExtensions::IsUnique(reason) && other.reason == reason);
  });
}

}  // namespace com::tovelgames::wendlow::finance::transactions
