#pragma once
// An event the tracker can send: it checks itself and writes its own wire record.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Source/Framework/Services/QApi/Requests/QTrackRequestData.h"

namespace TovelGames::Framework::Services::QTrack {

class QEvent {
 public:
  virtual ~QEvent() = default;

  // Throws Common::ValidationException naming the first field that is not usable.
  virtual void Validate() = 0;
  virtual std::shared_ptr<const QApi::QLogEventBatchRecord> BuildBatch(const std::optional<std::string>& qAppId,
                                                                       const std::string& locale,
                                                                       std::int64_t clientDeviceTs,
                                                                       std::int32_t index) = 0;
};

}  // namespace TovelGames::Framework::Services::QTrack
