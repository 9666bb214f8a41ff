#pragma once
// What the result events carry. The result is the one being reported, valid during the delivery.

#include <string>

#include "Sdk/Core/Results/Result.h"

namespace Qalvi::Core::Util {

class ResultEventArgs {
 public:
  explicit ResultEventArgs(const Util::Result<>& result) : result_(result) {}
  const Util::Result<>& Result() const { return result_; }

 private:
  const Util::Result<>& result_;
};

class UncheckedErrorEventArgs {
 public:
  UncheckedErrorEventArgs(const Util::Result<>& result, std::string trace)
      : result_(result), stackTrace_(std::move(trace)) {}
  const Util::Result<>& Result() const { return result_; }
  const std::string& StackTrace() const { return stackTrace_; }

  // "[Result: …, Stack trace on creation: \n…]"
  std::string ToString() const {
    return "[Result: " + result_.ToString() + ", Stack trace on creation: \n" + stackTrace_ + "]";
  }

 private:
  const Util::Result<>& result_;
  std::string stackTrace_;
};

}  // namespace Qalvi::Core::Util
