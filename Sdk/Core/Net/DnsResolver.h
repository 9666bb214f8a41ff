#pragma once
// Host-name lookups off the calling thread.

#include <string>
#include <vector>

#include "Base/Tasks/Task.h"

namespace Qalvi::Core::Net {

class IDnsResolver {
 public:
  virtual ~IDnsResolver() = default;
  // The addresses as text ("127.0.0.1", "::1"); a failed lookup faults the task.
  virtual sys::Task<std::vector<std::string>> GetHostAddressesAsync(const std::string& host) = 0;
};

class DnsResolver final : public IDnsResolver {
 public:
  sys::Task<std::vector<std::string>> GetHostAddressesAsync(const std::string& host) override;
};

}  // namespace Qalvi::Core::Net
