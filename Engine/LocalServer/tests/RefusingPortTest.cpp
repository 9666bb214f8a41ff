/*
 * Checks from the outside that the port a RefusingPort holds turns clients away and cannot be
 * bound by another server. OnPort runs connect or bind on a fresh loopback socket and hands back
 * success and errno, which the test compares with ECONNREFUSED and EADDRINUSE.
 */
#include "Engine/LocalServer/RefusingPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include <gtest/gtest.h>

namespace stavo::testing {
namespace {

struct Attempt {
  bool succeeded = false;
  int error = 0;
};

// Each attempt on a socket of its own, as another server or client of the machine would make it.
template <typename Call>
Attempt OnPort(std::uint16_t port, Call call) {
  const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int on = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  // Braced initialisers run left to right, so errno is read after the call and before close can
  // change it.
  const Attempt attempt{call(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, errno};
  close(socket);
  return attempt;
}

TEST(RefusingPortTest, RefusesEveryConnectionAndLetsNoServerTakeItsPortWhileItLives) {
  const RefusingPort refusing;
  EXPECT_EQ(refusing.Url("/a?b=1"), "http://127.0.0.1:" + std::to_string(refusing.Port()) + "/a?b=1");
  const Attempt connection = OnPort(refusing.Port(), ::connect);
  EXPECT_FALSE(connection.succeeded);
  EXPECT_EQ(connection.error, ECONNREFUSED);
  const Attempt server = OnPort(refusing.Port(), ::bind);
  EXPECT_FALSE(server.succeeded);
  EXPECT_EQ(server.error, EADDRINUSE);
}

}  // namespace
}  // namespace stavo::testing
