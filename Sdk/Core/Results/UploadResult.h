#pragma once
// The answer of a KPI uploader. Part of the core's interface for SDKs that report KPIs.

#include <string>
#include <vector>

namespace Qalvi::Core::Util {

struct UploadResult {
  bool IsOk = false;
  std::string Message;
};

class ISplunkKpiDataUploader {
 public:
  virtual ~ISplunkKpiDataUploader() = default;
  virtual UploadResult Upload(const std::vector<std::string>& splunkEventList) = 0;
};

}  // namespace Qalvi::Core::Util
