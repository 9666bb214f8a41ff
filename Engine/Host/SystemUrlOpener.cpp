#include "Engine/Host/SystemUrlOpener.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "Engine/Core/Console.h"

namespace stavo {
namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithIgnoringCase(std::string_view text, std::string_view lowerPrefix) {
  return text.size() >= lowerPrefix.size() && std::equal(lowerPrefix.begin(), lowerPrefix.end(), text.begin(),
                                                         [](char lower, char c) { return LowerAscii(c) == lower; });
}

bool IsSpaceOrControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte <= 0x20 || byte == 0x7F;
}

// The opener may run as long as the browser it starts; its exit is collected off the main thread.
void ReapLater(pid_t pid) {
  std::thread([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

}  // namespace

SystemUrlOpener::SystemUrlOpener(std::string program) : program_(std::move(program)) {}

bool SystemUrlOpener::IsOpenableUrl(std::string_view url) {
  if (std::any_of(url.begin(), url.end(), IsSpaceOrControl)) return false;
  using namespace std::string_view_literals;
  for (const std::string_view scheme : {"http://"sv, "https://"sv, "mailto:"sv}) {
    if (!StartsWithIgnoringCase(url, scheme)) continue;
    const std::string_view rest = url.substr(scheme.size());
    return !rest.empty() && rest.front() != '/';  // the host or the address comes first
  }
  return false;
}

void SystemUrlOpener::Open(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    Console::LogWarning("Refused to open a link that is not an http, https or mailto address.");
    return;
  }
  std::string program = program_;
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int failure = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (failure != 0) {
    Console::LogWarning("Could not start '" + program_ + "' to open a link: " + std::generic_category().message(failure));
    return;
  }
  ReapLater(pid);
}

}  // namespace stavo
