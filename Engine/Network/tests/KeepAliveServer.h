#pragma once
// A plain HTTP/1.1 server on 127.0.0.1 that keeps every connection open and answers each request on it
// with 200 "ok", counting the connections it accepted: what a client's reuse of connections is seen
// against (LocalHttpServer closes each connection after one answer). Requests carry no body. It runs
// on a thread of its own and stops when destroyed.

#include <atomic>
#include <string>
#include <thread>

#include "LoopbackListener.h"

namespace stavo::testing {

class KeepAliveServer {
 public:
  // Listens at once; throws std::runtime_error when no socket can be had.
  KeepAliveServer();
  ~KeepAliveServer();
  KeepAliveServer(const KeepAliveServer&) = delete;
  KeepAliveServer& operator=(const KeepAliveServer&) = delete;

  // "http://127.0.0.1:<port>" followed by the path.
  std::string Url(const std::string& path) const;
  int AcceptedConnections() const { return accepted_; }
  int AnsweredRequests() const { return answered_; }

 private:
  void Run();

  LoopbackListener listener_{"KeepAliveServer", 16};
  std::atomic<int> accepted_{0};
  std::atomic<int> answered_{0};
  std::thread thread_;
};

}  // namespace stavo::testing
