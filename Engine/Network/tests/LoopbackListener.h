#pragma once
// A listening TCP socket on 127.0.0.1 at a port of the system's choosing, with the pipe that wakes
// the thread serving it when its server stops: what the small servers of these tests share. The server
// owns the listener and its own thread; it signals the stop and joins before the listener closes.

#include <cstdint>

namespace stavo::testing {

class LoopbackListener {
 public:
  // Throws std::runtime_error naming `owner` when no socket can be had.
  LoopbackListener(const char* owner, int backlog);
  ~LoopbackListener();
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;

  int Socket() const { return socket_; }
  // Readable once SignalStop was called.
  int StopSignal() const { return stopPipe_[0]; }
  std::uint16_t Port() const { return port_; }
  void SignalStop() const;

 private:
  int socket_ = -1;
  int stopPipe_[2] = {-1, -1};
  std::uint16_t port_ = 0;
};

}  // namespace stavo::testing
