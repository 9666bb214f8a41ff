#pragma once
// The engine-side event reporter, as far as the consent reporter sends to it. Reporting never fails
// to the caller; the events are queued for upload to the engine server.

#include <string>

#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::QADE {

class IReportService {
 public:
  virtual ~IReportService() = default;

  // Queues the named event with the given fields and asks for an immediate upload.
  virtual void ReportCmpAdConsent(const std::string& eventName, const Core::Util::LooseMap& eventFields) = 0;
};

}  // namespace Qalvi::QADE
