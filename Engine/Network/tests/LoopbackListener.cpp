/*
 * Opens a listening loopback socket and a pipe for a test server, and closes both once the server
 * is done with them.
 */
#include "LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace stavo::testing {

LoopbackListener::LoopbackListener(const char* owner, int backlog) {
  if (pipe(stopPipe_) != 0) throw std::runtime_error(std::string(owner) + ": no pipe");
  socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // sin_port is left zero, so bind picks a free port and getsockname reads back which one it was.
  if (socket_ < 0 || bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(socket_, backlog) != 0 || getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    // The destructor does not run when the constructor throws, so what was opened so far is closed
    // here.
    if (socket_ >= 0) close(socket_);
    close(stopPipe_[0]);
    close(stopPipe_[1]);
    throw std::runtime_error(std::string(owner) + ": cannot listen on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
}

LoopbackListener::~LoopbackListener() {
  close(socket_);
  close(stopPipe_[0]);
  close(stopPipe_[1]);
}

void LoopbackListener::SignalStop() const {
  const char wake = 1;
  [[maybe_unused]] const auto written = write(stopPipe_[1], &wake, 1);
}

}  // namespace stavo::testing
