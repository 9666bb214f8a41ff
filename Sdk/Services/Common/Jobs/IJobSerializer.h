#pragma once
// Turns a job into one line of text and back; supplied by the storage's owner. A storage splits a
// stored line at its last comma, so a line's last comma must separate its data from its additional part.

#include <string>
#include <string_view>

namespace Qalvi::Qdk::Services::Common {

template <class TJob>
class IJobSerializer {
 public:
  virtual ~IJobSerializer() = default;

  virtual std::string Serialize(const TJob& job) = 0;
  // May throw for text it cannot read; the storage logs that and skips the line.
  virtual TJob Deserialize(const std::string& data, const std::string& additional) = 0;
  // The same into `job`, which the storage hands back line after line in whatever state the previous
  // call left it (a default job at first): a serializer that overwrites it in place reuses what it
  // holds instead of allocating a job per line read back. The texts are lent for the call only. By
  // default, Deserialize on copies of them.
  virtual void DeserializeInto(std::string_view data, std::string_view additional, TJob& job) {
    job = Deserialize(std::string(data), std::string(additional));
  }
};

}  // namespace Qalvi::Qdk::Services::Common
