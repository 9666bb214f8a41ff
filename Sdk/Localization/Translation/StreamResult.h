#pragma once
// The outcome of opening a resource: the opened stream, or a LoadError with its message. The result
// owns the stream until a reader takes it; dropping the last holder closes it.

#include <exception>
#include <istream>
#include <memory>
#include <optional>
#include <string>

#include "Sdk/Core/Results/CoreErrors.h"
#include "Sdk/Core/Results/Result.h"

namespace Qalvi::Content::QLocalization {

class StreamResult : public Core::Util::Result<Core::Util::LoadError> {
 public:
  explicit StreamResult(std::shared_ptr<std::istream> stream) : stream_(std::move(stream)) {}
  StreamResult(Core::Util::LoadError error, std::optional<std::string> message, std::exception_ptr exception = nullptr)
      : Result(std::make_shared<const Core::Util::ErrorInfo<Core::Util::LoadError>>(error, std::move(message), nullptr,
                                                                                   std::move(exception))) {}

  // None for a failure or once taken.
  const std::shared_ptr<std::istream>& Stream() const { return stream_; }
  std::shared_ptr<std::istream> TakeStream() { return std::move(stream_); }

 private:
  std::shared_ptr<std::istream> stream_;
};

}  // namespace Qalvi::Content::QLocalization
