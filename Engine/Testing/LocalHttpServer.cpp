/*
 * Serves scripted HTTP answers on a loopback port, one request per connection. The constructor
 * starts AcceptLoop on a thread, which gives each accepted socket a thread of its own; Serve reads
 * the head and then the body, gets the answer from AnswerFor, records the request, waits out the
 * delay and sends. One mutex guards the scripts, the recorded requests, the thread list and the
 * stopping flag. Stopping goes two ways: a byte in a pipe that each poll watches, and a condition
 * variable for threads sitting out a delay.
 */
#include "Engine/Testing/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace stavo::testing {
namespace {

constexpr std::size_t kMaxHeaderBytes = 64 * 1024;
constexpr std::size_t kMaxBodyBytes = 16 * 1024 * 1024;

// Folds ASCII letters only, whatever the locale; passing both ends makes names of different
// lengths unequal instead of reading past the shorter one.
bool NamesEqual(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  // For " a b " the first kept character is at 1 and the last at 3, so 3 - 1 + 1 = 3 characters
  // remain: "a b".
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

const char* ReasonPhrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 411: return "Length Required";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
  }
}

bool HasNoBody(int status) { return status == 204 || status == 304 || (status >= 100 && status < 200); }

// Reads into `buffer` until `complete` says it holds enough, the peer closes, or the server stops.
template <class Complete>
bool ReadUntil(int connection, int stopFd, std::string& buffer, Complete complete) {
  char chunk[4096];
  // Tested before the first read, because reading the head may already have brought in the whole
  // body, and polling for more could then block.
  while (!complete(buffer)) {
    pollfd fds[2] = {{connection, POLLIN, 0}, {stopFd, POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // The stop is looked at before the data, so a client that keeps sending cannot hold up the
    // destructor.
    if ((fds[1].revents & POLLIN) != 0) return false;
    const ssize_t got = recv(connection, chunk, sizeof chunk, 0);
    if (got <= 0) return false;
    buffer.append(chunk, static_cast<std::size_t>(got));
    if (buffer.size() > kMaxHeaderBytes + kMaxBodyBytes) return false;
  }
  return true;
}

void SendAll(int connection, std::string_view data) {
  while (!data.empty()) {
    // MSG_NOSIGNAL makes a closed peer an error return instead of a SIGPIPE that could end the
    // test process. A send may take only part of the data, hence the loop.
    const ssize_t sent = send(connection, data.data(), data.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    data.remove_prefix(static_cast<std::size_t>(sent));
  }
}

std::optional<ReceivedRequest> ParseHead(std::string_view head) {
  ReceivedRequest request;
  const auto lineEnd = head.find("\r\n");
  const std::string_view requestLine = head.substr(0, lineEnd);
  const auto firstSpace = requestLine.find(' ');
  const auto secondSpace = requestLine.find(' ', firstSpace + 1);
  if (firstSpace == std::string_view::npos || secondSpace == std::string_view::npos) return std::nullopt;
  request.method = std::string(requestLine.substr(0, firstSpace));
  // In "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 10 - 3 - 1 = 6
  // characters from 4: "/a?b=1".
  request.target = std::string(requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1));
  std::string_view rest = lineEnd == std::string_view::npos ? std::string_view{} : head.substr(lineEnd + 2);
  while (!rest.empty()) {
    const auto end = rest.find("\r\n");
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 2);
    const auto colon = line.find(':');
    // Serve cuts the closing blank line off the head, so a line without a colon is a malformed
    // header and not the normal end.
    if (colon == std::string_view::npos) return std::nullopt;
    request.headers.emplace_back(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
  }
  return request;
}

std::string Render(const HttpAnswer& answer) {
  std::string text = "HTTP/1.1 " + std::to_string(answer.status) + " " + ReasonPhrase(answer.status) + "\r\n";
  for (const auto& [name, value] : answer.headers) text += name + ": " + value + "\r\n";
  // Answers with status 204, 304 or 1xx end at their blank line, so a body scripted for them is
  // left out as well.
  if (!HasNoBody(answer.status)) text += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
  text += "Connection: close\r\n\r\n";
  if (!HasNoBody(answer.status)) text += answer.body;
  return text;
}

}  // namespace

const std::string* ReceivedRequest::Header(const std::string& name) const {
  const auto found = std::find_if(headers.begin(), headers.end(),
                                  [&name](const auto& entry) { return NamesEqual(entry.first, name); });
  return found == headers.end() ? nullptr : &found->second;
}

LocalHttpServer::LocalHttpServer() {
  if (pipe(stopPipe_) != 0) throw std::runtime_error("LocalHttpServer: no pipe");
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port, so servers can run side by side; getsockname reads
  // the chosen one back into address.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener_, 64) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    // The destructor does not run when the constructor throws, so the descriptors are closed here.
    if (listener_ >= 0) close(listener_);
    close(stopPipe_[0]);
    close(stopPipe_[1]);
    throw std::runtime_error("LocalHttpServer: cannot listen on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
  acceptor_ = std::thread([this] { AcceptLoop(); });
}

LocalHttpServer::~LocalHttpServer() {
  {
    const std::lock_guard lock(mutex_);
    // Set under the mutex, so a thread in WaitUnlessStopped cannot test the flag, miss the
    // notification and then sleep out its delay.
    stopping_ = true;
  }
  stopped_.notify_all();
  const char wake = 1;
  // Nobody reads this byte, so the pipe stays readable and one write wakes the acceptor and every
  // connection thread that polls.
  [[maybe_unused]] const auto written = write(stopPipe_[1], &wake, 1);
  acceptor_.join();
  // The acceptor has ended, so the list no longer grows.
  for (std::thread& connection : connections_) connection.join();
  close(listener_);
  close(stopPipe_[0]);
  close(stopPipe_[1]);
}

std::string LocalHttpServer::Url(const std::string& pathAndQuery) const {
  return "http://127.0.0.1:" + std::to_string(port_) + pathAndQuery;
}

void LocalHttpServer::Answer(const std::string& path, HttpAnswer answer) {
  const std::lock_guard lock(mutex_);
  answers_[path] = std::move(answer);
}

void LocalHttpServer::Respond(const std::string& path, Responder responder) {
  const std::lock_guard lock(mutex_);
  responders_[path] = std::move(responder);
}

std::vector<ReceivedRequest> LocalHttpServer::Requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

void LocalHttpServer::AcceptLoop() {
  for (;;) {
    pollfd fds[2] = {{listener_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if ((fds[1].revents & POLLIN) != 0) return;
    const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    const std::lock_guard lock(mutex_);
    connections_.emplace_back([this, connection] {
      Serve(connection);
      close(connection);
    });
  }
}

void LocalHttpServer::Serve(int connection) {
  std::string buffer;
  const auto headEnd = [](const std::string& data) { return data.find("\r\n\r\n") != std::string::npos; };
  if (!ReadUntil(connection, stopPipe_[0], buffer, headEnd)) return;
  const std::size_t bodyStart = buffer.find("\r\n\r\n") + 4;
  std::optional<ReceivedRequest> request = ParseHead(std::string_view(buffer).substr(0, bodyStart - 4));
  if (!request) {
    SendAll(connection, Render({400, {}, "malformed request", {}}));
    return;
  }
  if (const std::string* encoding = request->Header("Transfer-Encoding"); encoding != nullptr) {
    SendAll(connection, Render({411, {}, "send a Content-Length", {}}));
    return;
  }
  std::size_t length = 0;
  if (const std::string* declared = request->Header("Content-Length")) {
    const auto [end, error] = std::from_chars(declared->data(), declared->data() + declared->size(), length);
    // The whole value must be a number: "12x" stops at the x and is refused, as are an empty value
    // and one that overflows.
    if (error != std::errc() || end != declared->data() + declared->size() || length > kMaxBodyBytes) {
      SendAll(connection, Render({400, {}, "bad Content-Length", {}}));
      return;
    }
  }
  const auto bodyComplete = [&](const std::string& data) { return data.size() >= bodyStart + length; };
  if (!ReadUntil(connection, stopPipe_[0], buffer, bodyComplete)) return;
  request->body = buffer.substr(bodyStart, length);

  const HttpAnswer answer = AnswerFor(*request);
  {
    const std::lock_guard lock(mutex_);
    // Recorded before the answer goes out, so a client that has its scripted answer finds its
    // request in Requests.
    requests_.push_back(*std::move(request));
  }
  if (answer.delay.count() > 0 && !WaitUnlessStopped(answer.delay)) return;
  SendAll(connection, Render(answer));
  shutdown(connection, SHUT_WR);
}

HttpAnswer LocalHttpServer::AnswerFor(const ReceivedRequest& request) const {
  // "/a?b=1" is looked up as "/a"; without a question mark find gives npos and the whole target is
  // the path.
  const std::string path = request.target.substr(0, request.target.find('?'));
  Responder responder;
  {
    const std::lock_guard lock(mutex_);
    if (const auto made = responders_.find(path); made != responders_.end()) responder = made->second;
  }
  // Runs on a copy with the mutex released, so a responder may itself call Answer, Respond or
  // Requests, and a slow one does not block other connections. It wins over a fixed answer for the
  // same path.
  if (responder) return responder(request);
  const std::lock_guard lock(mutex_);
  const auto found = answers_.find(path);
  if (found != answers_.end()) return found->second;
  return {404, {{"Content-Type", "text/plain"}}, "no answer scripted for " + path, {}};
}

bool LocalHttpServer::WaitUnlessStopped(std::chrono::milliseconds delay) {
  std::unique_lock lock(mutex_);
  // wait_for returns the flag, true when stopping, so the result is inverted; the mutex is free
  // during the wait.
  return !stopped_.wait_for(lock, delay, [this] { return stopping_; });
}

}  // namespace stavo::testing
