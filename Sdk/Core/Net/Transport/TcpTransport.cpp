#include "Sdk/Core/Net/Transport/TcpTransport.h"

#include "Base/Exception.h"

namespace Qalvi::Core::Net {

using Util::Result;

namespace {

Result<> Failed(std::string message, std::exception_ptr exception = nullptr) {
  return Result<>::Error(sys::Object(), std::move(message), nullptr, std::move(exception));
}

bool InRange(const ByteArray& buffer, std::int32_t offset, std::int32_t size) {
  return offset >= 0 && size >= 0 && static_cast<std::size_t>(offset) + static_cast<std::size_t>(size) <= buffer.size();
}

std::exception_ptr OutOfRange() {
  return std::make_exception_ptr(sys::ArgumentOutOfRangeException("offset and size must lie within the buffer"));
}

}  // namespace

TcpTransport::TcpTransport() {
  TcpWrapperFactory factory;
  client_ = factory.CreateNewTcpClient();
}

TcpTransport::TcpTransport(TcpWrapperFactoryBase& tcpWrapperFactory) : client_(tcpWrapperFactory.CreateNewTcpClient()) {}

TcpTransport::~TcpTransport() { Dispose(true); }

bool TcpTransport::Connected() const { return !*disposed_ && client_->Connected(); }

sys::Task<Result<>> TcpTransport::Connect(const std::string& host, std::int32_t port) {
  if (*disposed_) return sys::Task<>::FromResult(Failed(std::string(DisposedMessage)));
  return sys::Task<>::Run([client = client_, disposed = disposed_, host, port] {
    // A transport disposed meanwhile reports success without connecting.
    if (*disposed) return Result<>::Success();
    try {
      client->Connect(host, port);
      return Result<>::Success();
    } catch (...) {
      return Failed("Error connecting to " + host + ":" + std::to_string(port), std::current_exception());
    }
  });
}

sys::Task<TransportReadResult> TcpTransport::Read(ByteArray& readBuffer, std::int32_t offset, std::int32_t size) {
  const auto failure = [](std::string message, std::exception_ptr exception) {
    return TransportReadResult::Failure(
        std::make_shared<const Util::ErrorInfo<>>(sys::Object(), std::move(message), nullptr, std::move(exception)));
  };
  if (*disposed_) return sys::Task<>::FromResult(failure(std::string(DisposedMessage), nullptr));
  if (!InRange(readBuffer, offset, size)) {
    return sys::Task<>::FromResult(failure("Exception occured attempting to read.", OutOfRange()));
  }
  std::uint8_t* target = readBuffer.data() + offset;
  return sys::Task<>::Run([client = client_, target, size, failure] {
    try {
      return TransportReadResult::Success(static_cast<std::int32_t>(client->Read(target, static_cast<std::size_t>(size))));
    } catch (...) {
      return failure("Error reading " + std::to_string(size) + " bytes from the input stream.", std::current_exception());
    }
  });
}

sys::Task<Result<>> TcpTransport::Write(ByteArray bytes, std::int32_t offset, std::int32_t size) {
  if (*disposed_) return sys::Task<>::FromResult(Failed(std::string(DisposedMessage)));
  if (!InRange(bytes, offset, size)) {
    return sys::Task<>::FromResult(Failed("Exception occured attempting to write.", OutOfRange()));
  }
  return sys::Task<>::Run([client = client_, bytes = std::move(bytes), offset, size] {
    try {
      client->Write(bytes.data() + offset, static_cast<std::size_t>(size));
      return Result<>::Success();
    } catch (...) {
      return Failed("Error writing bytes to the input stream.", std::current_exception());
    }
  });
}

void TcpTransport::Dispose(bool disposing) {
  if (disposed_->exchange(true)) return;
  if (disposing) client_->Close();
}

std::unique_ptr<TransportBase> TcpTransportFactory::CreateTransport() {
  if (wrapperFactory_) return std::make_unique<TcpTransport>(*wrapperFactory_);
  return std::make_unique<TcpTransport>();
}

}  // namespace Qalvi::Core::Net
