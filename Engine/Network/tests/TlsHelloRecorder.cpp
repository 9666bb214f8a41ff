/*
 * Accepts connections one by one, reads a TLS record from each and takes the protocol names out of
 * it by hand, without a TLS library. Run waits for a connection or the stop signal, ReadRecord
 * collects the bytes, OfferedProtocols walks them with a Reader, and the result replaces
 * lastOffer_ under mutex_, from where LastOffer copies it. The destructor signals the stop and
 * joins the thread before the listener goes away.
 */
#include "TlsHelloRecorder.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

namespace stavo::testing {
namespace {

constexpr std::size_t kRecordHeaderBytes = 5;
constexpr unsigned char kHandshakeRecord = 22;
constexpr unsigned char kClientHello = 1;
constexpr unsigned kAlpnExtension = 16;

// Reads big-endian fields front to back; a read past the end leaves it failed.
class Reader {
 public:
  explicit Reader(std::string_view data) : data_(data) {}

  // Returns nullopt and takes nothing when too few bytes are left. The bytes 01 2C give 1 * 256 +
  // 44 = 300; without the cast, a byte of 0x80 or more in a signed char would set the higher bits
  // too.
  std::optional<unsigned> Number(std::size_t bytes) {
    if (data_.size() < bytes) return std::nullopt;
    unsigned value = 0;
    for (std::size_t i = 0; i < bytes; ++i) value = (value << 8) | static_cast<unsigned char>(data_[i]);
    data_.remove_prefix(bytes);
    return value;
  }
  std::optional<std::string_view> Bytes(std::size_t count) {
    if (data_.size() < count) return std::nullopt;
    const std::string_view taken = data_.substr(0, count);
    data_.remove_prefix(count);
    return taken;
  }
  // A field led by its length in `lengthBytes` bytes.
  std::optional<std::string_view> Field(std::size_t lengthBytes) {
    const auto length = Number(lengthBytes);
    return length ? Bytes(*length) : std::nullopt;
  }
  bool Empty() const { return data_.empty(); }

 private:
  std::string_view data_;
};

std::vector<std::string> ProtocolNames(std::string_view extension) {
  // The bytes 00 0C, 02 "h2", 08 "http/1.1" are a list of 3 + 9 = 12 bytes and give both names. A
  // name cut short discards those before it.
  Reader outer(extension);
  const auto list = outer.Field(2);
  if (!list) return {};
  Reader names(*list);
  std::vector<std::string> offered;
  while (!names.Empty()) {
    const auto name = names.Field(1);
    if (!name) return {};
    offered.emplace_back(*name);
  }
  return offered;
}

}  // namespace

std::vector<std::string> OfferedProtocols(std::string_view record) {
  Reader reader(record);
  // An empty optional differs from every number, so a record cut short ends here as well.
  if (reader.Number(1) != kHandshakeRecord || !reader.Number(2)) return {};
  const auto fragment = reader.Field(2);
  if (!fragment) return {};
  Reader hello(*fragment);
  // Type and length of the handshake, version, random, session id, cipher suites, compression.
  if (hello.Number(1) != kClientHello || !hello.Number(3) || !hello.Bytes(2 + 32) || !hello.Field(1) ||
      !hello.Field(2) || !hello.Field(1)) {
    return {};
  }
  const auto extensions = hello.Field(2);
  if (!extensions) return {};
  Reader each(*extensions);
  while (!each.Empty()) {
    const auto type = each.Number(2);
    const auto body = each.Field(2);
    if (!type || !body) return {};
    if (*type == kAlpnExtension) return ProtocolNames(*body);
  }
  return {};
}

// thread_ is the last member, so the listener, the mutex and lastOffer_ exist before Run uses
// them.
TlsHelloRecorder::TlsHelloRecorder() : thread_([this] { Run(); }) {}

TlsHelloRecorder::~TlsHelloRecorder() {
  listener_.SignalStop();
  thread_.join();
}

std::string TlsHelloRecorder::Url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(listener_.Port()) + path;
}

std::vector<std::string> TlsHelloRecorder::LastOffer() const {
  const std::lock_guard lock(mutex_);
  return lastOffer_;
}

void TlsHelloRecorder::Run() {
  for (;;) {
    pollfd fds[2] = {{listener_.StopSignal(), POLLIN, 0}, {listener_.Socket(), POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // The wake byte is not read from the pipe, so a stop that ended ReadRecord early is seen here
    // again.
    if ((fds[0].revents & POLLIN) != 0) return;
    const int connection = accept4(listener_.Socket(), nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    std::vector<std::string> offer = OfferedProtocols(ReadRecord(connection));
    close(connection);
    const std::lock_guard lock(mutex_);
    lastOffer_ = std::move(offer);
  }
}

std::string TlsHelloRecorder::ReadRecord(int connection) const {
  std::string record;
  const auto complete = [&record] {
    if (record.size() < kRecordHeaderBytes) return false;
    // Bytes 3 and 4 count what follows the header: 02 00 means 512, so the record is complete at
    // 517 bytes.
    const std::size_t length = (static_cast<unsigned char>(record[3]) << 8) | static_cast<unsigned char>(record[4]);
    return record.size() >= kRecordHeaderBytes + length;
  };
  while (!complete()) {
    // The stop is watched here too, or a client that sends nothing would block the join in the
    // destructor.
    pollfd fds[2] = {{connection, POLLIN, 0}, {listener_.StopSignal(), POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if ((fds[1].revents & POLLIN) != 0) break;
    char chunk[4096];
    const ssize_t got = recv(connection, chunk, sizeof chunk, 0);
    if (got <= 0) break;
    record.append(chunk, static_cast<std::size_t>(got));
  }
  return record;
}

}  // namespace stavo::testing
