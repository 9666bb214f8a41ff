/*
 * Forks a writer, waits on a pipe for the byte it sends after its first completed write, sleeps
 * for the delay and kills it. The exit status then tells a real kill from a child that ended
 * earlier.
 */
#include "Engine/Testing/KilledWriter.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace stavo::testing {

::testing::AssertionResult KillWriterMidway(const std::function<void(const std::function<void()>& wrote)>& writeForever,
                                            std::chrono::microseconds delay) {
  int started[2];
  if (::pipe(started) != 0) return ::testing::AssertionFailure() << "pipe failed";
  const pid_t child = ::fork();
  if (child < 0) return ::testing::AssertionFailure() << "fork failed";
  if (child == 0) {
    ::close(started[0]);
    int startedPipe = started[1];
    try {
      writeForever([&startedPipe] {
        // Only the first write is reported; later calls return at once and cost the writer no
        // system call.
        if (startedPipe < 0) return;
        const char signal = 1;
        if (::write(startedPipe, &signal, 1) != 1) ::_exit(1);
        ::close(startedPipe);
        startedPipe = -1;
      });
    } catch (...) {
    }
    ::_exit(1);
  }
  ::close(started[1]);
  char signal = 0;
  // The parent has closed its own write end, so a child that exits without writing gives end of
  // file here instead of a read that blocks forever.
  const bool wrote = ::read(started[0], &signal, 1) == 1;
  ::close(started[0]);
  if (wrote) ::usleep(static_cast<useconds_t>(delay.count()));
  ::kill(child, SIGKILL);
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return ::testing::AssertionFailure() << "waitpid failed";
  if (!wrote) return ::testing::AssertionFailure() << "the writing child never wrote";
  if (!WIFSIGNALED(status)) return ::testing::AssertionFailure() << "the writing child ended by itself";
  return ::testing::AssertionSuccess();
}

}  // namespace stavo::testing
