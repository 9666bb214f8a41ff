#pragma once
// A listener on 127.0.0.1 that reads the first TLS record of each connection, notes the application
// protocols (ALPN) its ClientHello offers and hangs up: what shows which HTTP versions a client asks
// a TLS server for, with no certificate to trust. One connection at a time, on a thread of its own.

#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "LoopbackListener.h"

namespace stavo::testing {

// The protocol names a TLS record holding a ClientHello offers, in its order; empty when the record
// is not one or offers none.
std::vector<std::string> OfferedProtocols(std::string_view record);

class TlsHelloRecorder {
 public:
  // Listens at once; throws std::runtime_error when no socket can be had.
  TlsHelloRecorder();
  ~TlsHelloRecorder();
  TlsHelloRecorder(const TlsHelloRecorder&) = delete;
  TlsHelloRecorder& operator=(const TlsHelloRecorder&) = delete;

  // "https://127.0.0.1:<port>" followed by the path.
  std::string Url(const std::string& path) const;
  // What the last connection's ClientHello offered.
  std::vector<std::string> LastOffer() const;

 private:
  void Run();
  // The first TLS record of a connection, or what arrived of it before the peer or the server stopped.
  std::string ReadRecord(int connection) const;

  LoopbackListener listener_{"TlsHelloRecorder", 4};
  mutable std::mutex mutex_;
  std::vector<std::string> lastOffer_;
  std::thread thread_;
};

}  // namespace stavo::testing
