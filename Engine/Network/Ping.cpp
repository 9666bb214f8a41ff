/*
 * Measures a round trip on a worker thread that sends echo requests and polls for an answer
 * between them. The worker and the object's users share changing state only through three atomics:
 * the destructor raises stop_, and Run stores time_ and then done_. An early return from Run
 * leaves done_ false and time_ at -1, so a ping that could not start looks the same as one still
 * waiting.
 */
#include "Engine/Network/Ping.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <utility>

namespace stavo {
namespace {

constexpr int kPollMilliseconds = 100;
constexpr auto kResendInterval = std::chrono::seconds(1);

// Sums the data as 16-bit big-endian words, folds the carries back in and inverts the result. An
// echo request with id 0 and sequence 1 sums 0x0800 + 0x0001 = 0x0801 and gives 0xF7FE.
std::uint16_t Checksum(const void* data, std::size_t length) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i + 1 < length; i += 2) sum += static_cast<std::uint32_t>(bytes[i] << 8 | bytes[i + 1]);
  if (length % 2 == 1) sum += static_cast<std::uint32_t>(bytes[length - 1] << 8);
  while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
  return htons(static_cast<std::uint16_t>(~sum));
}

// An unprivileged echo socket where the system allows one, else a raw socket.
struct EchoSocket {
  int fd = -1;
  bool raw = false;

  EchoSocket() {
    fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd < 0) {
      fd = socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
      raw = true;
    }
  }
  ~EchoSocket() {
    if (fd >= 0) close(fd);
  }
  EchoSocket(const EchoSocket&) = delete;
  EchoSocket& operator=(const EchoSocket&) = delete;
};

// True for an echo reply to us; a datagram socket only ever hands us our own replies.
bool IsOurReply(const std::uint8_t* data, std::size_t length, bool raw, std::uint16_t id) {
  std::size_t offset = 0;
  if (raw) {
    if (length < sizeof(ip)) return false;
    // A raw socket delivers the IP header too, its length counted in 32-bit words: 5 puts the ICMP
    // part at byte 20.
    offset = static_cast<std::size_t>(reinterpret_cast<const ip*>(data)->ip_hl) * 4;
  }
  if (length < offset + sizeof(icmphdr)) return false;
  icmphdr header;
  std::memcpy(&header, data + offset, sizeof header);
  return header.type == ICMP_ECHOREPLY && (!raw || header.un.echo.id == id);
}

}  // namespace

// worker_ is the last member, so the address and the atomics are ready before Run starts.
Ping::Ping(std::string address) : address_(std::move(address)), worker_([this] { Run(); }) {}

Ping::~Ping() {
  stop_ = true;
  worker_.join();
}

void Ping::Run() {
  sockaddr_in target{};
  target.sin_family = AF_INET;
  if (inet_pton(AF_INET, address_.c_str(), &target.sin_addr) != 1) return;
  const EchoSocket echo;
  if (echo.fd < 0) return;
  const auto id = static_cast<std::uint16_t>(getpid() ^ reinterpret_cast<std::uintptr_t>(this));

  std::uint16_t sequence = 0;
  // Backdated by one interval so that the first pass sends at once.
  auto sentAt = std::chrono::steady_clock::now() - kResendInterval;
  while (!stop_) {
    const auto now = std::chrono::steady_clock::now();
    if (now - sentAt >= kResendInterval) {
      icmphdr request{};
      request.type = ICMP_ECHO;
      request.un.echo.id = id;
      request.un.echo.sequence = htons(++sequence);
      // Computed last, over the filled header with its checksum field still zero.
      request.checksum = Checksum(&request, sizeof request);
      sendto(echo.fd, &request, sizeof request, 0, reinterpret_cast<const sockaddr*>(&target), sizeof target);
      sentAt = now;
    }
    pollfd ready{echo.fd, POLLIN, 0};
    if (poll(&ready, 1, kPollMilliseconds) <= 0) continue;
    std::uint8_t reply[1024];
    const ssize_t got = recv(echo.fd, reply, sizeof reply, 0);
    if (got > 0 && IsOurReply(reply, static_cast<std::size_t>(got), echo.raw, id)) {
      const auto elapsed = std::chrono::steady_clock::now() - sentAt;
      time_ = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
      // Set after time_, so whoever sees done also reads the measured time.
      done_ = true;
      return;
    }
  }
}

}  // namespace stavo
