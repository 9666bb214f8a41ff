#pragma once

#include <string>

#include "Base/Exception.h"

namespace TovelGames::Framework::Services::Analytics::SDK::Data {

// An error the database engine reported; the message is the engine's own.
class SqliteError : public sys::Exception {
 public:
  SqliteError(int resultCode, std::string message) : sys::Exception(std::move(message)), resultCode_(resultCode) {}
  // Errors of this layer's own, with the engine's codes for them.
  static SqliteError Corrupt(std::string message);
  static SqliteError Mismatch(std::string message);
  static SqliteError Misuse(std::string message);

  // The engine's primary result code.
  int ResultCode() const { return resultCode_; }
  // The file is not a database, or its content is damaged.
  bool IsCorruption() const;

 private:
  int resultCode_;
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK::Data
