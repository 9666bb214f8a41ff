#pragma once
// A port on 127.0.0.1 that refuses every connection: a socket bound to it that never listens. Holding
// the socket keeps the port: no server started meanwhile, in this process or another, can be handed it
// and answer in its place.

#include <cstdint>
#include <string>

namespace stavo::testing {

class RefusingPort {
 public:
  RefusingPort();
  ~RefusingPort();
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;

  std::uint16_t Port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by the path.
  std::string Url(const std::string& pathAndQuery) const;

 private:
  int socket_ = -1;
  std::uint16_t port_ = 0;
};

}  // namespace stavo::testing
