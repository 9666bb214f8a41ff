#pragma once

#include <string>

#include "Base/Exception.h"

namespace TovelGames::Framework::Services::SQLite {

// An error reported by the database engine; the message is the engine's own.
class SqliteException : public sys::Exception {
 public:
  SqliteException(int resultCode, std::string message) : sys::Exception(std::move(message)), resultCode_(resultCode) {}

  int ResultCode() const { return resultCode_; }

 private:
  int resultCode_;
};

}  // namespace TovelGames::Framework::Services::SQLite
