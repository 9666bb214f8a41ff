#pragma once
// The job type and serializers the job storage tests store: a job is its line "<data>,<additional>";
// a job whose data is "unreadable" cannot be read back.

#include <string>
#include <string_view>

#include "Base/Exception.h"
#include "Sdk/Services/Common/Jobs/IJobSerializer.h"

namespace Qalvi::Qdk::Services::Common::testing {

class LineSerializer final : public IJobSerializer<std::string> {
 public:
  std::string Serialize(const std::string& job) override { return job; }
  std::string Deserialize(const std::string& data, const std::string& additional) override {
    if (data == "unreadable") throw sys::FormatException("unreadable job");
    return data + "," + additional;
  }
};

// The same jobs, each read into the job the storage lends, as a serializer that saves an allocation
// per line does.
class LendingLineSerializer final : public IJobSerializer<std::string> {
 public:
  std::string Serialize(const std::string& job) override { return lines_.Serialize(job); }
  std::string Deserialize(const std::string& data, const std::string& additional) override {
    return lines_.Deserialize(data, additional);
  }
  void DeserializeInto(std::string_view data, std::string_view additional, std::string& job) override {
    if (data == "unreadable") throw sys::FormatException("unreadable job");
    job.assign(data).append(1, ',').append(additional);
  }

 private:
  LineSerializer lines_;
};

}  // namespace Qalvi::Qdk::Services::Common::testing
