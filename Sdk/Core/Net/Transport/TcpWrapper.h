#pragma once
// The TCP connection under a TcpTransport, replaceable for tests. Its operations block; the transport
// runs them on worker threads. Close may come from any thread and ends a blocked read or write.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "Sdk/Core/Util/IDisposable.h"

namespace Qalvi::Core::Net {

class TcpWrapperBase {
 public:
  virtual ~TcpWrapperBase() = default;
  virtual bool Connected() const = 0;
  // Throws sys::Exception when the connection cannot be made.
  virtual void Connect(const std::string& host, std::int32_t port) = 0;
  // Bytes read; 0 when the peer closed. Throws on failure.
  virtual std::size_t Read(std::uint8_t* buffer, std::size_t size) = 0;
  // All the bytes, or a throw.
  virtual void Write(const std::uint8_t* bytes, std::size_t size) = 0;
  virtual void Close() = 0;
};

// An IPv6 socket in dual mode, so it reaches IPv4 hosts as well.
class TcpWrapper final : public TcpWrapperBase {
 public:
  TcpWrapper();
  ~TcpWrapper() override;
  TcpWrapper(const TcpWrapper&) = delete;
  TcpWrapper& operator=(const TcpWrapper&) = delete;

  bool Connected() const override { return connected_; }
  void Connect(const std::string& host, std::int32_t port) override;
  std::size_t Read(std::uint8_t* buffer, std::size_t size) override;
  void Write(const std::uint8_t* bytes, std::size_t size) override;
  void Close() override;

 private:
  int socket_ = -1;
  std::atomic<bool> connected_ = false;
  std::atomic<bool> closed_ = false;
};

class TcpWrapperFactoryBase : public Util::IDisposable {
 public:
  void Dispose() final { Dispose(true); }
  virtual std::shared_ptr<TcpWrapperBase> CreateNewTcpClient() = 0;

 protected:
  virtual void Dispose(bool /*disposing*/) {}
};

class TcpWrapperFactory final : public TcpWrapperFactoryBase {
 public:
  std::shared_ptr<TcpWrapperBase> CreateNewTcpClient() override { return std::make_shared<TcpWrapper>(); }
};

}  // namespace Qalvi::Core::Net
