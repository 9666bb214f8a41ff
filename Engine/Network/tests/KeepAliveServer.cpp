#include "KeepAliveServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace stavo::testing {
namespace {

constexpr std::string_view kAnswer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";

bool SendAll(int connection, std::string_view data) {
  while (!data.empty()) {
    const ssize_t sent = send(connection, data.data(), data.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

// Answers every complete request head in `buffer`; false when the connection broke.
bool AnswerComplete(int connection, std::string& buffer, std::atomic<int>& answered) {
  for (auto end = buffer.find("\r\n\r\n"); end != std::string::npos; end = buffer.find("\r\n\r\n")) {
    buffer.erase(0, end + 4);
    if (!SendAll(connection, kAnswer)) return false;
    ++answered;
  }
  return true;
}

}  // namespace

KeepAliveServer::KeepAliveServer() {
  if (pipe(stopPipe_) != 0) throw std::runtime_error("KeepAliveServer: no pipe");
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener_, 16) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    if (listener_ >= 0) close(listener_);
    close(stopPipe_[0]);
    close(stopPipe_[1]);
    throw std::runtime_error("KeepAliveServer: cannot listen on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Run(); });
}

KeepAliveServer::~KeepAliveServer() {
  const char wake = 1;
  [[maybe_unused]] const auto written = write(stopPipe_[1], &wake, 1);
  thread_.join();
  close(listener_);
  close(stopPipe_[0]);
  close(stopPipe_[1]);
}

std::string KeepAliveServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void KeepAliveServer::Run() {
  // What each open connection has sent that is not yet a whole request head.
  std::map<int, std::string> pending;
  for (;;) {
    std::vector<pollfd> fds{{stopPipe_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
    for (const auto& [connection, buffer] : pending) fds.push_back({connection, POLLIN, 0});
    if (poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if ((fds[0].revents & POLLIN) != 0) break;
    if ((fds[1].revents & POLLIN) != 0) {
      if (const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC); connection >= 0) {
        ++accepted_;
        pending[connection];
      }
    }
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
