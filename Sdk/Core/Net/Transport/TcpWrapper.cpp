#include "Sdk/Core/Net/Transport/TcpWrapper.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Base/Exception.h"

namespace Qalvi::Core::Net {

namespace {

[[noreturn]] void ThrowSystemError(const std::string& what) {
  throw sys::Exception(what + ": " + std::strerror(errno));
}

}  // namespace

TcpWrapper::TcpWrapper() : socket_(::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  if (socket_ < 0) ThrowSystemError("No socket");
  const int off = 0;
  ::setsockopt(socket_, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
}

TcpWrapper::~TcpWrapper() { ::close(socket_); }

void TcpWrapper::Connect(const std::string& host, std::int32_t port) {
  addrinfo hints{};
  hints.ai_family = AF_INET6;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_V4MAPPED | AI_ALL;
  addrinfo* found = nullptr;
  const std::string service = std::to_string(port);
  if (const int status = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found); status != 0) {
    throw sys::Exception("No such host is known: " + host + " (" + ::gai_strerror(status) + ")");
  }
  const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> owned(found, &::freeaddrinfo);
  for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
    if (::connect(socket_, entry->ai_addr, entry->ai_addrlen) == 0) {
      connected_ = true;
      return;
    }
  }
  ThrowSystemError("Connection failed");
}

std::size_t TcpWrapper::Read(std::uint8_t* buffer, std::size_t size) {
  for (;;) {
    const ssize_t count = ::recv(socket_, buffer, size, 0);
    if (count >= 0) return static_cast<std::size_t>(count);
    if (errno != EINTR) ThrowSystemError("Read failed");
  }
}

void TcpWrapper::Write(const std::uint8_t* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t count = ::send(socket_, bytes, size, MSG_NOSIGNAL);
    if (count < 0) {
      if (errno == EINTR) continue;
      ThrowSystemError("Write failed");
    }
    bytes += count;
    size -= static_cast<std::size_t>(count);
  }
}

void TcpWrapper::Close() {
  // The descriptor stays open until destruction, so a blocked call on another thread never sees it reused.
  if (closed_.exchange(true)) return;
  ::shutdown(socket_, SHUT_RDWR);
  connected_ = false;
}

}  // namespace Qalvi::Core::Net
