#pragma once
// A byte-stream transport over TCP. Connect, read and write each run on a worker thread and complete
// their task there; failures are failed results carrying the message and the exception.

#include <atomic>
#include <memory>

#include "Sdk/Core/Net/Transport/TcpWrapper.h"
#include "Sdk/Core/Net/Transport/TransportBase.h"

namespace Qalvi::Core::Net {

class TcpTransport final : public TransportBase {
 public:
  static constexpr std::string_view DisposedMessage = "TcpTransport is disposed";

  TcpTransport();
  explicit TcpTransport(TcpWrapperFactoryBase& tcpWrapperFactory);
  ~TcpTransport() override;

  bool Connected() const override;
  bool IsDisposed() const override { return *disposed_; }
  sys::Task<Util::Result<>> Connect(const std::string& host, std::int32_t port) override;
  sys::Task<TransportReadResult> Read(ByteArray& readBuffer, std::int32_t offset, std::int32_t size) override;
  sys::Task<Util::Result<>> Write(ByteArray bytes, std::int32_t offset, std::int32_t size) override;
  using TransportBase::Write;
  // Dispose() as well as the overridden Dispose(bool).
  using TransportBase::Dispose;

 protected:
  void Dispose(bool disposing) override;

 private:
  // Shared with the work in flight, which may outlive the transport.
  std::shared_ptr<TcpWrapperBase> client_;
  std::shared_ptr<std::atomic<bool>> disposed_ = std::make_shared<std::atomic<bool>>(false);
};

class TcpTransportFactory final : public TransportFactoryBase {
 public:
  TcpTransportFactory() = default;
  explicit TcpTransportFactory(std::shared_ptr<TcpWrapperFactoryBase> tcpWrapperFactory)
      : wrapperFactory_(std::move(tcpWrapperFactory)) {}
  std::unique_ptr<TransportBase> CreateTransport() override;

 private:
  std::shared_ptr<TcpWrapperFactoryBase> wrapperFactory_;
};

}  // namespace Qalvi::Core::Net
