#include "Engine/Testing/ThreadsNamed.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace stavo::testing {

std::size_t ThreadsNamed(std::string_view name) {
  std::size_t count = 0;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    std::ifstream comm(task.path() / "comm");
    std::string listed;
    // A thread that ended while the folder was read has no name left to give.
    if (std::getline(comm, listed) && listed == name) ++count;
  }
  return count;
}

}  // namespace stavo::testing
