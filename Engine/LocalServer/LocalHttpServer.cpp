#include "Engine/LocalServer/LocalHttpServer.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "Engine/LocalServer/TestCertificateAuthority.h"

namespace stavo::testing {
namespace {

constexpr std::size_t kMaxBodyBytes = 16 * 1024 * 1024;

bool NamesEqual(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

// The library files the connection's own facts among the headers; they were never sent.
bool IsConnectionFact(const std::string& name) {
  return name == "LOCAL_ADDR" || name == "LOCAL_PORT" || name == "REMOTE_ADDR" || name == "REMOTE_PORT";
}

// The library inflates a compressed upload before any handler sees it; the tests need the bytes as sent,
// so the encoding is held under this name while the body is read and given back in the record.
constexpr char kHeldEncoding[] = "LOCAL_HELD_CONTENT_ENCODING";

void HoldContentEncoding(httplib::Request& request) {
  const auto [first, last] = request.headers.equal_range("Content-Encoding");
  std::vector<std::string> values;
  for (auto entry = first; entry != last; ++entry) values.push_back(entry->second);
  request.headers.erase(first, last);
  for (std::string& value : values) request.headers.emplace(kHeldEncoding, std::move(value));
}

ReceivedRequest Record(const httplib::Request& request) {
  ReceivedRequest received;
  received.method = request.method;
  received.target = request.target;
  for (const auto& [name, value] : request.headers) {
    if (name == kHeldEncoding) received.headers.emplace_back("Content-Encoding", value);
    else if (!IsConnectionFact(name)) received.headers.emplace_back(name, value);
  }
  received.body = request.body;
  return received;
}

std::optional<std::size_t> DeclaredLength(const HttpAnswer& answer) {
  for (const auto& [name, value] : answer.headers) {
    if (!NamesEqual(name, "Content-Length")) continue;
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
    if (error == std::errc() && end == value.data() + value.size()) return length;
  }
  return std::nullopt;
}

// Writes the answer into the library's response. A body always goes out through a provider of fixed
// length, which the library neither compresses nor re-frames, so the client sees the bytes scripted.
void Fill(const HttpAnswer& answer, httplib::Response& response) {
  response.status = answer.status;
  std::string contentType;
  for (const auto& [name, value] : answer.headers) {
    if (NamesEqual(name, "Content-Length")) continue;
    if (NamesEqual(name, "Content-Type")) contentType = value;
    else response.headers.emplace(name, value);
  }
  const std::size_t declared = DeclaredLength(answer).value_or(answer.body.size());
  if (declared == 0 && answer.body.empty()) {
    if (!contentType.empty()) response.set_header("Content-Type", contentType);
    return;
  }
  response.set_content_provider(
      declared, contentType.empty() ? "text/plain" : contentType,
      [body = answer.body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
        if (offset >= body.size()) return false;  // all there is has gone out: hang up mid-body
        sink.write(body.data() + offset, std::min(length, body.size() - offset));
        return true;
      });
}

}  // namespace

const std::string* ReceivedRequest::Header(const std::string& name) const {
  const auto found = std::find_if(headers.begin(), headers.end(),
                                  [&name](const auto& entry) { return NamesEqual(entry.first, name); });
  return found == headers.end() ? nullptr : &found->second;
}

LocalHttpServer::LocalHttpServer() : server_(std::make_unique<httplib::Server>()), scheme_("http") { Listen(); }

LocalHttpServer::LocalHttpServer(const ServerIdentity& identity)
    : server_(std::make_unique<httplib::SSLServer>(identity.Certificate(), identity.Key())), scheme_("https") {
  if (!server_->is_valid()) throw std::runtime_error("LocalHttpServer: the server identity was refused");
  Listen();
}

LocalHttpServer::~LocalHttpServer() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stopped_.notify_all();
  server_->stop();
  listener_.join();
}

void LocalHttpServer::Listen() {
  Route();
  server_->set_keep_alive_max_count(1);
  server_->set_payload_max_length(kMaxBodyBytes);
  const int port = server_->bind_to_any_port("127.0.0.1");
  if (port <= 0) throw std::runtime_error("LocalHttpServer: cannot listen on 127.0.0.1");
  port_ = static_cast<std::uint16_t>(port);
  listener_ = std::thread([this] { server_->listen_after_bind(); });
  // A stop before the loop runs would be lost, and the loop would then never end.
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void LocalHttpServer::Route() {
  const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
    ReceivedRequest received = Record(request);
    if (received.Header("Transfer-Encoding") != nullptr) {
      Fill({411, {}, "send a Content-Length", {}}, response);
      return;
    }
    const HttpAnswer answer = AnswerFor(received);
    {
      const std::lock_guard lock(mutex_);
      requests_.push_back(std::move(received));
    }
    if (answer.delay.count() > 0 && !WaitUnlessStopped(answer.delay)) return;
    Fill(answer, response);
  };
  server_->set_pre_routing_handler([](const httplib::Request& request, httplib::Response&) {
    // The library hands its own, non-const request to the handler as const.
    HoldContentEncoding(const_cast<httplib::Request&>(request));
    return httplib::Server::HandlerResponse::Unhandled;
  });
  const std::string everything = ".*";
  server_->Get(everything, serve);
  server_->Post(everything, serve);
  server_->Put(everything, serve);
  server_->Patch(everything, serve);
  server_->Delete(everything, serve);
  server_->Options(everything, serve);
}

std::string LocalHttpServer::Url(const std::string& pathAndQuery) const {
  return scheme_ + "://127.0.0.1:" + std::to_string(port_) + pathAndQuery;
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

HttpAnswer LocalHttpServer::AnswerFor(const ReceivedRequest& request) const {
  const std::string path = request.target.substr(0, request.target.find('?'));
  Responder responder;
  {
    const std::lock_guard lock(mutex_);
    if (const auto made = responders_.find(path); made != responders_.end()) responder = made->second;
  }
  if (responder) return responder(request);
  const std::lock_guard lock(mutex_);
  const auto found = answers_.find(path);
  if (found != answers_.end()) return found->second;
  return {404, {{"Content-Type", "text/plain"}}, "no answer scripted for " + path, {}};
}

bool LocalHttpServer::WaitUnlessStopped(std::chrono::milliseconds delay) {
  std::unique_lock lock(mutex_);
  return !stopped_.wait_for(lock, delay, [this] { return stopping_; });
}

}  // namespace stavo::testing
