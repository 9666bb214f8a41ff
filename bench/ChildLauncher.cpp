/*
 * Runs benchmark bodies in processes forked from a helper process and brings their timings back.
 * StartChildLauncher forks the helper and keeps one end of a socket pair; the helper stays in
 * ServeRequests on the other end. RunInChild sends a function address with its arguments and
 * blocks until a ChildRun comes back, while the helper forks once more and gets the body's time
 * point through a pipe. Both sides exchange raw bytes in a fixed order, which works because they
 * are forks of one program. Without a prior successful start, RunInChild answers the default,
 * negative time.
 */
#include "ChildLauncher.h"

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

namespace Plovix::Bench {
namespace {

// The benchmark process's end of the channel to the launcher; -1 without one.
int launcherChannel = -1;

// Both over a stream socket, whose sends to a launcher that has gone fail instead of raising SIGPIPE.
bool SendAll(int channel, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    // A stream socket may take only part of the data: if 600 of 1000 bytes go out, the next turn
    // sends the other 400. Size zero succeeds without a call, which empty arguments rely on.
    const ssize_t sent = send(channel, bytes, size, MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes += sent;
    size -= static_cast<std::size_t>(sent);
  }
  return true;
}

bool ReceiveAll(int channel, void* data, std::size_t size) {
  auto* bytes = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t received = read(channel, bytes, size);
    // Zero means the other end has closed, which is how the launcher learns that the benchmark
    // program is gone.
    if (received <= 0) return false;
    bytes += received;
    size -= static_cast<std::size_t>(received);
  }
  return true;
}

// A request: the body's address, then the count of arguments and each argument's size and bytes.
bool SendRequest(int channel, ChildBody body, const std::vector<std::string>& arguments) {
  // The address means the same function in the launcher because that process was forked and never
  // replaced its program image.
  const auto address = reinterpret_cast<std::uintptr_t>(body);
  const std::uint32_t count = static_cast<std::uint32_t>(arguments.size());
  if (!SendAll(channel, &address, sizeof address) || !SendAll(channel, &count, sizeof count)) return false;
  for (const std::string& argument : arguments) {
    const std::uint32_t size = static_cast<std::uint32_t>(argument.size());
    if (!SendAll(channel, &size, sizeof size) || !SendAll(channel, argument.data(), size)) return false;
  }
  return true;
}

struct Request {
  ChildBody body = nullptr;
  std::vector<std::string> arguments;
};

std::optional<Request> ReceiveRequest(int channel) {
  std::uintptr_t address = 0;
  std::uint32_t count = 0;
  if (!ReceiveAll(channel, &address, sizeof address) || !ReceiveAll(channel, &count, sizeof count)) return std::nullopt;
  Request request{reinterpret_cast<ChildBody>(address), {}};
  for (std::uint32_t index = 0; index < count; ++index) {
    std::uint32_t size = 0;
    if (!ReceiveAll(channel, &size, sizeof size)) return std::nullopt;
    std::string& argument = request.arguments.emplace_back(size, '\0');
    if (!ReceiveAll(channel, argument.data(), size)) return std::nullopt;
  }
  return request;
}

double SecondsOf(const timeval& time) { return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6; }

// Forks the child that runs the request, which answers the time point it reached through a pipe, and
// waits for it; in the launcher.
ChildRun ForkAndWait(const Request& request) {
  int answer[2];
  if (pipe(answer) != 0) return {};
  // Empties the stdio buffers before the fork, or the child would inherit pending text and could
  // print it a second time.
  std::fflush(nullptr);
  // Taken before the fork, so the cost of forking is part of the measured time.
  const Clock::time_point forked = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    close(answer[0]);
    const std::optional<Clock::time_point> reached = request.body(request.arguments);
    const Clock::rep at = reached ? reached->time_since_epoch().count() : 0;
    const bool sent = reached && write(answer[1], &at, sizeof at) == static_cast<ssize_t>(sizeof at);
    // Leaves without running the exit handlers and static destructors inherited from the launcher.
    // The status is 0 only if a time point was written in full.
    _exit(sent ? 0 : 1);
  }
  // Must come before the read: while this process held a write end, the read would never see the
  // end of the pipe if the child died without answering.
  close(answer[1]);
  Clock::rep at = 0;
  const bool answered = child > 0 && read(answer[0], &at, sizeof at) == static_cast<ssize_t>(sizeof at);
  close(answer[0]);
  int status = 0;
  rusage usage{};
  // Reaps the child and yields its processor time separately from that of earlier children.
  if (child > 0) wait4(child, &status, 0, &usage);
  if (!answered || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  // A fork at 10.0 s and an answer of 10.25 s give 0.25.
  return {std::chrono::duration<double>(Clock::time_point(Clock::duration(at)) - forked).count(),
          SecondsOf(usage.ru_utime) + SecondsOf(usage.ru_stime)};
}

[[noreturn]] void ServeRequests(int channel) {
  while (const std::optional<Request> request = ReceiveRequest(channel)) {
    const ChildRun run = ForkAndWait(*request);
    // A failed run is sent too, with its negative time, so the waiting side still gets an answer.
    if (!SendAll(channel, &run, sizeof run)) break;
  }
  _exit(0);
}

}  // namespace

void StartChildLauncher() {
  int channel[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, channel) != 0) {
    std::perror("the child launcher's channel");
    return;
  }
  std::fflush(nullptr);
  const pid_t launcher = fork();
  if (launcher == 0) {
    // With its own copy of this end open, the launcher would never see the channel close and would
    // outlive the benchmark program.
    close(channel[0]);
    ServeRequests(channel[1]);
  }
  close(channel[1]);
  if (launcher < 0) {
    std::perror("the child launcher");
    close(channel[0]);
    return;
  }
  launcherChannel = channel[0];
}

ChildRun RunInChild(ChildBody body, const std::vector<std::string>& arguments) {
  ChildRun run;
  if (launcherChannel < 0 || !SendRequest(launcherChannel, body, arguments) ||
      !ReceiveAll(launcherChannel, &run, sizeof run)) {
    // Returns a fresh value, since a broken transfer may have filled part of run.
    return {};
  }
  return run;
}

}  // namespace Plovix::Bench
