#pragma once
// The class library's input-output errors, as the file system abstraction raises them.

#include <cstdint>
#include <string>

#include "Base/Exception.h"

namespace Qalvi::Core::Util {

class IOException : public sys::SystemException {
 public:
  using SystemException::SystemException;
  std::string TypeFullName() const override { return "System.IO.IOException"; }
};

class DirectoryNotFoundException : public IOException {
 public:
  using IOException::IOException;
  std::string TypeFullName() const override { return "System.IO.DirectoryNotFoundException"; }
};

class FileNotFoundException : public IOException {
 public:
  using IOException::IOException;
  std::string TypeFullName() const override { return "System.IO.FileNotFoundException"; }
};

class FileLoadException : public IOException {
 public:
  using IOException::IOException;
  std::string TypeFullName() const override { return "System.IO.FileLoadException"; }
};

// Raised by readers that need more bytes than the stream has left.
class EndOfStreamException : public IOException {
 public:
  EndOfStreamException() : IOException("Unable to read beyond the end of the stream.") {}
  std::string TypeFullName() const override { return "System.IO.EndOfStreamException"; }
};

class UnauthorizedAccessException : public sys::SystemException {
 public:
  using SystemException::SystemException;
  std::string TypeFullName() const override { return "System.UnauthorizedAccessException"; }
};

// An error of the platform with its error code: a full disk is 0x27 and an exhausted quota 0x70 in the
// low 16 bits (the simulated full disk raises 39 itself).
class ExternalException : public sys::SystemException {
 public:
  ExternalException(std::string message, std::int32_t errorCode)
      : SystemException(std::move(message)), errorCode_(errorCode) {}
  std::string TypeFullName() const override { return "System.Runtime.InteropServices.ExternalException"; }
  std::int32_t ErrorCode() const { return errorCode_; }

 private:
  std::int32_t errorCode_;
};

}  // namespace Qalvi::Core::Util
