#pragma once
// A small HTTP/1.1 server on 127.0.0.1 (an ephemeral port) for the tests of everything that talks HTTP,
// plain or, given a server identity, over TLS. It answers each path with the answer scripted for it
// (404 otherwise), one request per connection, and records every request it receives. A chunked upload
// is refused with 411. It runs on threads of its own and stops when destroyed, cutting any scripted
// delay short.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace stavo::testing {

class ServerIdentity;

struct HttpAnswer {
  int status = 200;
  // Sent grouped by name, each name's values in this order; "Content-Type" is "text/plain" unless scripted.
  // A scripted "Content-Length" replaces the server's own: when it declares more than the body, the
  // server sends the body and hangs up, a transfer cut short.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  // Waited before answering, to provoke a client's time-out.
  std::chrono::milliseconds delay{0};
};

struct ReceivedRequest {
  std::string method;
  // As in the request line: path and query.
  std::string target;
  // Names as sent; grouped by name (compared without regard to case), each name's values in the order
  // received.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  // The first header of that name (compared without regard to case), or nothing.
  const std::string* Header(const std::string& name) const;
};

class LocalHttpServer {
 public:
  // Plain HTTP. Listens at once; throws std::runtime_error when no socket can be had.
  LocalHttpServer();
  // HTTPS with that certificate and key (copied in).
  explicit LocalHttpServer(const ServerIdentity& identity);
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  std::uint16_t Port() const { return port_; }
  // "http://127.0.0.1:<port>" (or "https://…") followed by the path (which starts with "/").
  std::string Url(const std::string& pathAndQuery) const;

  // The answer to every request whose path (the target without its query) is `path`.
  void Answer(const std::string& path, HttpAnswer answer);
  // An answer made from each request at `path`, for a back end whose answer echoes what it was sent.
  // Runs on the server's threads; it replaces a fixed answer at the same path.
  using Responder = std::function<HttpAnswer(const ReceivedRequest&)>;
  void Respond(const std::string& path, Responder responder);

  std::vector<ReceivedRequest> Requests() const;

 private:
  void Listen();
  void Route();
  HttpAnswer AnswerFor(const ReceivedRequest& request) const;
  // False when the server stopped during the wait.
  bool WaitUnlessStopped(std::chrono::milliseconds delay);

  std::unique_ptr<httplib::Server> server_;
  std::string scheme_;
  std::uint16_t port_ = 0;

  mutable std::mutex mutex_;
  std::condition_variable stopped_;
  bool stopping_ = false;
  std::map<std::string, HttpAnswer> answers_;
  std::map<std::string, Responder> responders_;
  std::vector<ReceivedRequest> requests_;
  std::thread listener_;
};

}  // namespace stavo::testing
