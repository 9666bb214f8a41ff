#pragma once
// The job type and serializer the job storage tests store: a job is its line "<data>,<additional>";
// a job whose data is "unreadable" cannot be read back.

#include <string>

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

}  // namespace Qalvi::Qdk::Services::Common::testing
