/*
 * Tests the connection check of NetUtils with an echo that is never answered and one that loopback
 * answers. The fixture starts checks and collects what the callback saw, and the tests step frames
 * to move scene time. NetUtils is shared by the whole process: the fixture restores the echo
 * address, while the connected flag carries over between tests.
 */
#include "Source/Framework/Core/Network/Connectivity/NetUtils.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/StepUntil.h"
#include "Source/Framework/Core/Attachment/CoroutineController.h"

namespace TovelGames::Framework::Core::Network {
namespace {

// Tries a datagram ICMP socket, then a raw one, because systems differ in which they grant a
// process; either is enough.
bool MachineAllowsIcmpEcho() {
  for (const int type : {SOCK_DGRAM, SOCK_RAW}) {
    const int fd = socket(AF_INET, type, IPPROTO_ICMP);
    if (fd >= 0) {
      close(fd);
      return true;
    }
  }
  return false;
}

// Every check here stays on this machine: the echo goes to loopback or to no address at all.
class NetUtilsTest : public stavo::testing::EngineTest {
 protected:
  NetUtilsTest() : previousAddress_(NetUtils::EchoAddress()) {}
  ~NetUtilsTest() override { NetUtils::SetEchoAddress(previousAddress_); }

  // What the callback saw, with the flag it read while it ran.
  struct Seen {
    bool status;
    bool connectedDuringCallback;
  };

  void Check(const std::string& address) {
    NetUtils::SetEchoAddress(address);
    // The flag is read inside the callback, since its value after the check cannot show when it
    // changed.
    NetUtils::CheckConnection(controller_, [this](bool status) { seen_.push_back({status, NetUtils::Connected()}); });
  }

  std::string previousAddress_;
  CoroutineController controller_;
  std::vector<Seen> seen_;
};

TEST_F(NetUtilsTest, UnansweredEchoCountsAsDisconnectedAfterTenSecondsOfSceneTime) {
  Host().SetFrameDelta(1.0);
  Check("not an address");
  // Each frame counts as one second, so ten frames must bring no answer and two more must bring
  // it, without waiting that long in real time.
  Host().RunFrames(10);
  EXPECT_TRUE(seen_.empty());
  Host().RunFrames(2);
  ASSERT_EQ(seen_.size(), 1U);
  EXPECT_FALSE(seen_[0].status);
  EXPECT_TRUE(NetUtils::Initialized());
  EXPECT_FALSE(NetUtils::Connected());
  EXPECT_GT(NetUtils::LastCheckTimestamp(), 0);
}

TEST_F(NetUtilsTest, AnsweredEchoCountsAsConnectedAndTheFlagChangesAfterTheCallback) {
  if (!MachineAllowsIcmpEcho()) GTEST_SKIP() << "this machine allows no ICMP socket";
  Host().SetFrameDelta(1.0);
  // This failed check leaves the flag false, so that a false read in the next callback shows the
  // flag is not yet updated.
  Check("not an address");
  Host().RunFrames(12);
  ASSERT_EQ(seen_.size(), 1U);

  // Short frames give the real reply time to arrive: ten seconds of scene time are now about 600
  // frames instead of ten.
  Host().SetFrameDelta(1.0 / 60.0);
  Check("127.0.0.1");
  ASSERT_TRUE(stavo::testing::StepUntil(Host(), [this] { return seen_.size() == 2; }));
  EXPECT_TRUE(seen_[1].status);
  EXPECT_FALSE(seen_[1].connectedDuringCallback);
  EXPECT_TRUE(NetUtils::Connected());
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Network
