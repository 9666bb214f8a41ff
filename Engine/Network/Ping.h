#pragma once
// The engine's ICMP echo: created for an IPv4 address, it starts at once on a thread of its own and
// repeats the echo once a second until one is answered. An address that is not a dotted IPv4 address,
// or a machine that allows no ICMP socket, never gets done. Readable from any thread.

#include <atomic>
#include <string>
#include <thread>

namespace stavo {

class Ping {
 public:
  explicit Ping(std::string address);
  // Stops the echo; waits at most one poll interval for the worker.
  ~Ping();
  Ping(const Ping&) = delete;
  Ping& operator=(const Ping&) = delete;

  const std::string& ip() const { return address_; }
  bool isDone() const { return done_.load(); }
  // Round trip in milliseconds; -1 until done.
  int time() const { return time_.load(); }

 private:
  void Run();

  std::string address_;
  std::atomic<bool> done_ = false;
  std::atomic<bool> stop_ = false;
  std::atomic<int> time_ = -1;
  std::thread worker_;
};

}  // namespace stavo
