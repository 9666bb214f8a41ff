#include "Sdk/Core/Process/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "Sdk/Core/Process/ProcessStartException.h"

extern char** environ;

namespace Qalvi::Core::Util::detail {

namespace {

std::string ErrorText(int error) {
  const char* description = strerrordesc_np(error);  // the same English text whatever the locale
  return description ? description : "Unknown error " + std::to_string(error);
}

// Closes on every way out.
class Descriptor {
 public:
  Descriptor() = default;
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }
  int Get() const { return fd_; }
  void Reset(int fd) {
    Close();
    fd_ = fd;
  }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

struct Pipe {
  Descriptor read;
  Descriptor write;
};

void OpenPipe(Pipe& pipe) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) throw ProcessStartException("Could not capture the output: " + ErrorText(errno));
  pipe.read.Reset(ends[0]);
  pipe.write.Reset(ends[1]);
}

class SpawnActions {
 public:
  SpawnActions() { posix_spawn_file_actions_init(&actions_); }
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  void Redirect(int from, int to) { posix_spawn_file_actions_adddup2(&actions_, from, to); }
  const posix_spawn_file_actions_t* Get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

// Reads both descriptors to their end, whichever has data first.
void DrainBoth(int outFd, std::string& out, int errFd, std::string& err) {
  std::array<pollfd, 2> watched = {pollfd{outFd, POLLIN, 0}, pollfd{errFd, POLLIN, 0}};
  std::array<std::string*, 2> sinks = {&out, &err};
  int open = 2;
  char buffer[4096];
  while (open > 0) {
    if (::poll(watched.data(), watched.size(), -1) < 0) {
      if (errno == EINTR) continue;
      throw ProcessStartException("Could not read the output: " + ErrorText(errno));
    }
    for (std::size_t i = 0; i < watched.size(); ++i) {
      if (watched[i].fd < 0 || watched[i].revents == 0) continue;
      const ssize_t count = ::read(watched[i].fd, buffer, sizeof buffer);
      if (count > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(count));
      } else if (count == 0 || errno != EINTR) {
        watched[i].fd = -1;  // poll skips negative descriptors
        --open;
      }
    }
  }
}

std::int32_t WaitForExit(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) throw ProcessStartException("Could not wait for the process: " + ErrorText(errno));
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

}  // namespace

ChildOutput RunChild(const std::vector<std::string>& arguments) {
  Pipe out, err;
  OpenPipe(out);
  OpenPipe(err);
  SpawnActions actions;
  actions.Redirect(out.write.Get(), STDOUT_FILENO);
  actions.Redirect(err.write.Get(), STDERR_FILENO);

  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  pid_t pid = 0;
  const int spawned = ::posix_spawnp(&pid, argv[0], actions.Get(), nullptr, argv.data(), environ);
  if (spawned != 0) {
    throw ProcessStartException("An error occurred trying to start process '" + arguments[0] + "'. " +
                                ErrorText(spawned));
  }
  out.write.Close();
  err.write.Close();
  ChildOutput output;
  try {
    DrainBoth(out.read.Get(), output.stdOut, err.read.Get(), output.stdErr);
  } catch (...) {
    // Closed first, so a child still writing ends instead of blocking; then never leave a zombie.
    out.read.Close();
    err.read.Close();
    WaitForExit(pid);
    throw;
  }
  output.exitCode = WaitForExit(pid);
  return output;
}

}  // namespace Qalvi::Core::Util::detail
