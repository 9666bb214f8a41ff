#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "Sdk/Core/Net/Transport/TcpTransport.h"

namespace Qalvi::Core::Net {
namespace {

// A listening socket on the loopback address of the given family, accepting one peer.
class LocalListener {
 public:
  explicit LocalListener(int family) : socket_(::socket(family, SOCK_STREAM, 0)) {
    sockaddr_storage address{};
    socklen_t length = 0;
    if (family == AF_INET6) {
      auto& v6 = reinterpret_cast<sockaddr_in6&>(address);
      v6.sin6_family = AF_INET6;
      v6.sin6_addr = in6addr_loopback;
      length = sizeof v6;
    } else {
      auto& v4 = reinterpret_cast<sockaddr_in&>(address);
      v4.sin_family = AF_INET;
      v4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      length = sizeof v4;
    }
    ok_ = socket_ >= 0 && ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) == 0 && ::listen(socket_, 1) == 0;
    ok_ = ok_ && ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    port_ = ntohs(family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(address).sin6_port
                                     : reinterpret_cast<sockaddr_in&>(address).sin_port);
  }
  ~LocalListener() {
    if (peer_ >= 0) ::close(peer_);
    ::close(socket_);
  }

  bool Ok() const { return ok_; }
  int Port() const { return port_; }
  int Accept() { return peer_ = ::accept(socket_, nullptr, nullptr); }
  void ClosePeer() {
    ::close(peer_);
    peer_ = -1;
  }

 private:
  int socket_;
  int peer_ = -1;
  bool ok_ = false;
  int port_ = 0;
};

TEST(TcpTransportTest, ConnectsToIPv4AndIPv6AndWritesTheTextsBytes) {
  for (const auto& [family, host] : {std::pair{AF_INET, "127.0.0.1"}, std::pair{AF_INET6, "::1"}}) {
    LocalListener listener(family);
    if (!listener.Ok()) GTEST_SKIP() << "no loopback for " << host;
    const auto transport = TcpTransportFactory().CreateTransport();
    const auto connected = transport->Connect(host, listener.Port());
    const int peer = listener.Accept();
    ASSERT_TRUE(connected.Result().IsSuccessful()) << host;
    EXPECT_TRUE(transport->Connected());
    ASSERT_TRUE(transport->Write("abc").Result().IsSuccessful());
    char received[8] = {};
    EXPECT_EQ(::recv(peer, received, sizeof received, 0), 3);
    EXPECT_EQ(std::string(received, 3), "abc");
  }
}

TEST(TcpTransportTest, ReadsWhatThePeerSentAndZeroOnceItClosed) {
  LocalListener listener(AF_INET);
  ASSERT_TRUE(listener.Ok());
  TcpTransport transport;
  const auto connected = transport.Connect("127.0.0.1", listener.Port());
  const int peer = listener.Accept();
  ASSERT_TRUE(connected.Result().IsSuccessful());
  ASSERT_EQ(::send(peer, "xyz", 3, 0), 3);
  ByteArray buffer(8, 0);
  const TransportReadResult read = transport.Read(buffer, 2, 6).Result();
  ASSERT_TRUE(read.IsSuccessful());
  EXPECT_EQ(read.BytesRead(), 3);
  EXPECT_EQ(std::string(buffer.begin() + 2, buffer.begin() + 5), "xyz");
  listener.ClosePeer();
  const TransportReadResult closed = transport.Read(buffer, 0, 8).Result();
  ASSERT_TRUE(closed.IsSuccessful());
  EXPECT_EQ(closed.BytesRead(), 0);
  const TransportReadResult outside = transport.Read(buffer, 4, 8).Result();
  EXPECT_EQ(outside.ErrorInfo()->Message(), "Exception occured attempting to read.");
}

TEST(TcpTransportTest, ARefusedConnectionNamesHostAndPort) {
  int port = 0;
  {
    LocalListener closed(AF_INET);
    port = closed.Port();
  }
  TcpTransport transport;
  const Util::Result<> result = transport.Connect("127.0.0.1", port).Result();
  ASSERT_FALSE(result.IsSuccessful());
  EXPECT_EQ(result.ErrorInfo()->Message(), "Error connecting to 127.0.0.1:" + std::to_string(port));
  EXPECT_TRUE(result.ErrorInfo()->Exception());
}

TEST(TcpTransportTest, ADisposedTransportRefusesEveryOperationAtOnce) {
  TcpTransport transport;
  transport.Dispose();
  EXPECT_TRUE(transport.IsDisposed());
  EXPECT_FALSE(transport.Connected());
  ByteArray buffer(4);
  const auto connect = transport.Connect("127.0.0.1", 1);
  const auto read = transport.Read(buffer, 0, 4);
  const auto write = transport.Write("abc");
  for (const sys::Task<>* task : {static_cast<const sys::Task<>*>(&connect), static_cast<const sys::Task<>*>(&read),
                                  static_cast<const sys::Task<>*>(&write)}) {
    EXPECT_TRUE(task->IsCompleted());
  }
  EXPECT_EQ(connect.Result().ErrorInfo()->Message(), "TcpTransport is disposed");
  EXPECT_EQ(read.Result().ErrorInfo()->Message(), "TcpTransport is disposed");
  EXPECT_EQ(write.Result().ErrorInfo()->Message(), "TcpTransport is disposed");
}

}  // namespace
}  // namespace Qalvi::Core::Net
