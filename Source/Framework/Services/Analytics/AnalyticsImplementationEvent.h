#pragma once
// A typed notice addressed to (or coming from) one analytics back-end, published through the
// analytics service. Immutable; the specific notices derive from it.

#include <string>
#include <utility>

#include "Base/Object.h"

namespace TovelGames::Framework::Services::Analytics {

class AnalyticsImplementationEvent {
 public:
  AnalyticsImplementationEvent(std::string type, sys::Object data)
      : AnalyticsImplementationEvent(std::string(), std::move(type), std::move(data)) {}
  AnalyticsImplementationEvent(std::string implementationId, std::string type, sys::Object data)
      : implementationId_(std::move(implementationId)), type_(std::move(type)), data_(std::move(data)) {}
  virtual ~AnalyticsImplementationEvent() = default;

  // Empty when the notice names no back-end.
  const std::string& ImplementationId() const { return implementationId_; }
  const std::string& Type() const { return type_; }
  const sys::Object& Data() const { return data_; }

 private:
  std::string implementationId_;
  std::string type_;
  sys::Object data_;
};

}  // namespace TovelGames::Framework::Services::Analytics
