/*
 * Serves a fixed answer from one thread that polls a stop signal, the listening socket and the
 * open connections together. Connections stay open between requests; comparing the counts of
 * connections accepted and requests answered shows how far a client reused them.
 */
#include "KeepAliveServer.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <string_view>
#include <vector>

namespace stavo::testing {
namespace {

// Content-Length tells the client where the body ends, so the connection need not close.
constexpr std::string_view kAnswer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";

bool SendAll(int connection, std::string_view data) {
  while (!data.empty()) {
    // send may take only part of the data, hence the loop; MSG_NOSIGNAL turns a closed peer into
    // an error instead of a SIGPIPE.
    const ssize_t sent = send(connection, data.data(), data.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

// Answers every complete request head in `buffer`; false when the connection broke.
bool AnswerComplete(int connection, std::string& buffer, std::atomic<int>& answered) {
  // One chunk may hold several heads or part of one; an unfinished rest stays in the buffer for
  // the next call.
  for (auto end = buffer.find("\r\n\r\n"); end != std::string::npos; end = buffer.find("\r\n\r\n")) {
    buffer.erase(0, end + 4);
    if (!SendAll(connection, kAnswer)) return false;
    ++answered;
  }
  return true;
}

}  // namespace

KeepAliveServer::KeepAliveServer() : thread_([this] { Run(); }) {}

KeepAliveServer::~KeepAliveServer() {
  // Signalled before the join, since poll waits without a time limit.
  listener_.SignalStop();
  thread_.join();
}

std::string KeepAliveServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(listener_.Port()) + path;
}

void KeepAliveServer::Run() {
  // What each open connection has sent that is not yet a whole request head.
  std::map<int, std::string> pending;
  for (;;) {
    std::vector<pollfd> fds{{listener_.StopSignal(), POLLIN, 0}, {listener_.Socket(), POLLIN, 0}};
    for (const auto& [connection, buffer] : pending) fds.push_back({connection, POLLIN, 0});
    if (poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if ((fds[0].revents & POLLIN) != 0) break;
    if ((fds[1].revents & POLLIN) != 0) {
      if (const int connection = accept4(listener_.Socket(), nullptr, nullptr, SOCK_CLOEXEC); connection >= 0) {
        ++accepted_;
        pending[connection];
      }
    }
    // Walks the list built for this round, so entries of pending can be erased on the way, and a
    // connection accepted just now waits for the next round.
    for (std::size_t i = 2; i < fds.size(); ++i) {
      if (fds[i].revents == 0) continue;
      const int connection = fds[i].fd;
      char chunk[4096];
      const ssize_t got = recv(connection, chunk, sizeof chunk, 0);
      std::string& buffer = pending[connection];
      if (got > 0) buffer.append(chunk, static_cast<std::size_t>(got));
      if (got <= 0 || !AnswerComplete(connection, buffer, answered_)) {
        close(connection);
        pending.erase(connection);
      }
    }
  }
  for (const auto& [connection, buffer] : pending) close(connection);
}

}  // namespace stavo::testing
