#pragma once
// Bytes and transfers counted for one file, one place in the code or in total.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace Qalvi::Core::Util::Storage::Profiling {

class StorageTransferInfo {
 public:
  StorageTransferInfo() = default;
  // Counters, callers and both size lists copied; an absent record gives an empty one.
  explicit StorageTransferInfo(const std::shared_ptr<StorageTransferInfo>& other);

  std::uint64_t InputBytes = 0;
  // The size of each read (kept per file only).
  std::vector<std::uint64_t> InputBytesList;
  std::uint64_t OutputBytes = 0;
  std::vector<std::uint64_t> OutputBytesList;
  std::uint64_t InputTransfers = 0;
  std::uint64_t OutputTransfers = 0;

  std::vector<std::string> TransferCallers() const { return {transferCallers.begin(), transferCallers.end()}; }
  void AddTransferCaller(const std::string& caller) { transferCallers.insert(caller); }

  bool IsTransferDetected() const {
    return InputBytes != 0 || OutputBytes != 0 || InputTransfers != 0 || OutputTransfers != 0;
  }

  // "output=… bytes (… transfers), input=… bytes (… transfers), output_average=… bytes, input_average=… bytes"
  std::string TransferText() const;

 private:
  std::unordered_set<std::string> transferCallers;
};

}  // namespace Qalvi::Core::Util::Storage::Profiling
