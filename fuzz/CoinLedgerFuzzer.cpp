// The coin ledger's stored lines over fuzzed text. A line reads to a valid transaction or to the blank
// one, never anything between; a valid one writes a line that reads back to the same transaction and
// writes the same line again.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Source/Framework/Services/Finance/Transactions/Transaction.h"
#include "fuzz/Support/FuzzSupport.h"

namespace {

using namespace Plovix::Fuzz;
using com::tovelgames::wendlow::finance::transactions::Reason;
using com::tovelgames::wendlow::finance::transactions::Transaction;

bool Same(const Transaction& a, const Transaction& b) {
  return a.transactionId == b.transactionId && a.reason == b.reason && a.change == b.change;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SilenceConsole();
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const Transaction read = Transaction::FromLine(line);
  if (!read.IsValid()) {
    Require(Same(read, Transaction()), "a line that is no valid transaction reads as the blank one");
    return 0;
  }
  Require(read.transactionId.find(Transaction::DELIMITER) == std::string::npos, "an id holds no delimiter");
  const std::string written = read.ToString();
  const Transaction reread = Transaction::FromLine(written);
  Require(Same(reread, read), "a written transaction reads back to itself");
  Require(reread.ToString() == written, "writing a transaction is stable");
  return 0;
}
