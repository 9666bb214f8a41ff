#pragma once
// What the impression report reads of the creative adapter that showed an ad: the ids, group and
// revenue facts of its creative. An adapter answers for its own line item; main thread.

#include <optional>
#include <string>

namespace Qalvi::QADE {

class ICreativeAdapter {
 public:
  virtual ~ICreativeAdapter() = default;

  virtual std::optional<std::string> GetNetworkType() = 0;
  virtual std::optional<double> GetRevenue() = 0;
  virtual std::optional<std::string> GetAdGroupId() = 0;
  virtual std::optional<std::string> GetAdGroupName() = 0;
  virtual std::optional<std::string> GetPrecision() = 0;
  virtual std::optional<std::string> GetCountry() = 0;
  virtual std::optional<std::string> GetCreativeId() = 0;
};

}  // namespace Qalvi::QADE
