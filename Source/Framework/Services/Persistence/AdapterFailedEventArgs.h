#pragma once

#include <utility>

#include "Source/Framework/Services/Persistence/DataStorePayload.h"

namespace TovelGames::Framework::Services::Persistence {

// A shadow store's disagreement with the value the persistence service returned.
class AdapterFailedEventArgs {
 public:
  explicit AdapterFailedEventArgs(DataStorePayload payload) : payload_(std::move(payload)) {}

  const DataStorePayload& Payload() const { return payload_; }

 private:
  DataStorePayload payload_;
};

}  // namespace TovelGames::Framework::Services::Persistence
