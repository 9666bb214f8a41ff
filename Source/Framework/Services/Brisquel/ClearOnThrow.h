#pragma once
// Clears an in-progress flag when its scope is left by an exception, so that a fetch whose sending threw
// (no base URL for the environment) does not stay outstanding and block every later fetch.

#include <exception>

namespace TovelGames::Framework::Services::Brisquel {

class ClearOnThrow {
 public:
  explicit ClearOnThrow(bool& flag) : flag_(flag), exceptionsBefore_(std::uncaught_exceptions()) {}
  ~ClearOnThrow() {
    if (std::uncaught_exceptions() > exceptionsBefore_) flag_ = false;
  }
  ClearOnThrow(const ClearOnThrow&) = delete;
  ClearOnThrow& operator=(const ClearOnThrow&) = delete;

 private:
  bool& flag_;
  int exceptionsBefore_;
};

}  // namespace TovelGames::Framework::Services::Brisquel
