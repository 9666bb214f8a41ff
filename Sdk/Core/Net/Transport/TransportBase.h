#pragma once
// A byte-stream transport: connect, read into the caller's buffer, write bytes or UTF-8 text. No
// framing, reconnection or buffering; every outcome is a result delivered through a task.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Base/Tasks/Task.h"
#include "Sdk/Core/Net/WebTypes.h"
#include "Sdk/Core/Results/Result.h"
#include "Sdk/Core/Util/IDisposable.h"

namespace Qalvi::Core::Net {

class TransportReadResult : public Util::Result<> {
 public:
  static TransportReadResult Success(std::int32_t bytesRead) { return TransportReadResult(bytesRead); }
  static TransportReadResult Failure(std::shared_ptr<const Util::ErrorInfo<>> error) {
    return TransportReadResult(std::move(error));
  }
  // 0 when the peer closed the connection.
  std::int32_t BytesRead() const { return bytesRead_; }

 private:
  explicit TransportReadResult(std::int32_t bytesRead) : bytesRead_(bytesRead) {}
  explicit TransportReadResult(std::shared_ptr<const Util::ErrorInfo<>> error) : Result<>(std::move(error)) {}

  std::int32_t bytesRead_ = 0;
};

class TransportBase : public Util::IDisposable {
 public:
  TransportBase() = default;
  TransportBase(const TransportBase&) = delete;
  TransportBase& operator=(const TransportBase&) = delete;
  ~TransportBase() override = default;

  void Dispose() final { Dispose(true); }
  virtual bool Connected() const = 0;
  virtual bool IsDisposed() const = 0;
  virtual sys::Task<Util::Result<>> Connect(const std::string& host, std::int32_t port) = 0;
  // The buffer must stay alive until the task ends.
  virtual sys::Task<TransportReadResult> Read(ByteArray& readBuffer, std::int32_t offset, std::int32_t size) = 0;
  virtual sys::Task<Util::Result<>> Write(ByteArray bytes, std::int32_t offset, std::int32_t size) = 0;
  // All of the text's UTF-8 bytes.
  virtual sys::Task<Util::Result<>> Write(std::string_view message) {
    ByteArray bytes = Utf8Bytes(message);
    const auto size = static_cast<std::int32_t>(bytes.size());
    return Write(std::move(bytes), 0, size);
  }

 protected:
  virtual void Dispose(bool disposing) = 0;
};

class TransportFactoryBase {
 public:
  virtual ~TransportFactoryBase() = default;
  virtual std::unique_ptr<TransportBase> CreateTransport() = 0;
};

}  // namespace Qalvi::Core::Net
