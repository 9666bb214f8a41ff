#pragma once
// Turns a job into one line of text and back; supplied by the storage's owner. A storage splits a
// stored line at its last comma, so a line's last comma must separate its data from its additional part.

#include <string>

namespace Qalvi::Qdk::Services::Common {

template <class TJob>
class IJobSerializer {
 public:
  virtual ~IJobSerializer() = default;

  virtual std::string Serialize(const TJob& job) = 0;
  // May throw for text it cannot read; the storage logs that and skips the line.
  virtual TJob Deserialize(const std::string& data, const std::string& additional) = 0;
};

}  // namespace Qalvi::Qdk::Services::Common
