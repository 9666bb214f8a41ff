#pragma once

#include "Source/Framework/Services/Analytics/SDK/IBuffer.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

// The base of every buffer; each overrides all five operations.
class AbstractBuffer : public IBuffer {
 public:
  AbstractBuffer() = default;
  AbstractBuffer(const AbstractBuffer&) = delete;
  AbstractBuffer& operator=(const AbstractBuffer&) = delete;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK
