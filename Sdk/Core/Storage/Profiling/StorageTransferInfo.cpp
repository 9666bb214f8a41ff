/*
 * Copies a record of transfer counts and formats it as one line of text with the average size per
 * transfer.
 */
#include "Sdk/Core/Storage/Profiling/StorageTransferInfo.h"

#include "Base/Format.h"

namespace Qalvi::Core::Util::Storage::Profiling {

namespace {

// Divides as doubles, so 10 bytes in 4 transfers give 2.5; no transfers give 0 instead of a
// division by zero.
double Average(std::uint64_t bytes, std::uint64_t transfers) {
  return transfers == 0 ? 0.0 : static_cast<double>(bytes) / static_cast<double>(transfers);
}

}  // namespace

StorageTransferInfo::StorageTransferInfo(const std::shared_ptr<StorageTransferInfo>& other) {
  if (!other) return;
  InputBytes = other->InputBytes;
  InputBytesList = other->InputBytesList;
  OutputBytes = other->OutputBytes;
  OutputBytesList = other->OutputBytesList;
  InputTransfers = other->InputTransfers;
  OutputTransfers = other->OutputTransfers;
  // The set and lists are copied by value, so later counts in one record do not reach the other.
  transferCallers = other->transferCallers;
}

std::string StorageTransferInfo::TransferText() const {
  return sys::Format(
      "output={0} bytes ({1} transfers), input={2} bytes ({3} transfers), output_average={4} bytes, "
      "input_average={5} bytes",
      OutputBytes, OutputTransfers, InputBytes, InputTransfers, Average(OutputBytes, OutputTransfers),
      Average(InputBytes, InputTransfers));
}

}  // namespace Qalvi::Core::Util::Storage::Profiling
