/*
 * Resolves a host name with the blocking getaddrinfo inside a task and turns each entry it can
 * format into address text.
 */
#include "Sdk/Core/Net/DnsResolver.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <memory>

#include "Base/Exception.h"

namespace Qalvi::Core::Net {

namespace {

std::vector<std::string> LookUp(const std::string& host) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // Naming one socket type keeps getaddrinfo from listing the same address once per type.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (const int status = getaddrinfo(host.c_str(), nullptr, &hints, &found); status != 0) {
    throw sys::Exception("No such host is known: " + host + " (" + gai_strerror(status) + ")");
  }
  // Frees the list on every way out, including an exception while the strings are built.
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owned(found, &freeaddrinfo);
  std::vector<std::string> addresses;
  for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
    char text[INET6_ADDRSTRLEN] = {};
    // The address sits in a different structure for each family; the text buffer is sized for
    // IPv6, the longer form.
    const void* address = entry->ai_family == AF_INET6
                              ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(entry->ai_addr)->sin6_addr)
                              : static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr);
    if (inet_ntop(entry->ai_family, address, text, sizeof text) != nullptr) addresses.emplace_back(text);
  }
  return addresses;
}

}  // namespace

sys::Task<std::vector<std::string>> DnsResolver::GetHostAddressesAsync(const std::string& host) {
  // The host is captured by value because the task may outlive the caller's string.
  return sys::Task<>::Run([host] { return LookUp(host); });
}

}  // namespace Qalvi::Core::Net
