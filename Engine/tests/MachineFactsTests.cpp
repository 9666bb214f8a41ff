#include <gtest/gtest.h>
#include <net/if.h>
#include <sys/socket.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/MachineFacts.h"
#include "Engine/Core/NetworkInterfaces.h"
#include "Engine/Core/ProfilerRecorder.h"
#include "Engine/Java/AndroidJavaObject.h"
#include "Engine/Java/AndroidJavaProxy.h"
#include "Engine/Java/Catalogue/AdvertisingIdFetcherStandIn.h"
#include "Engine/Java/JavaRegistry.h"
#include "Engine/Testing/EngineTest.h"

namespace stavo {
namespace {

TEST(MachineFactsTest, ThisLinuxMachineDescribesItself) {
  const auto facts = Machine::ReadThisMachine();
  EXPECT_EQ(facts.deviceModel, "Linux Desktop");
  EXPECT_EQ(facts.operatingSystemFamily, OperatingSystemFamily::Linux);
  EXPECT_TRUE(facts.operatingSystem.starts_with("Linux ")) << facts.operatingSystem;
  EXPECT_GE(facts.processorCount, 1);
  EXPECT_GT(facts.systemMemorySizeMB, 0);
  EXPECT_FALSE(facts.timeZoneId.empty());
  EXPECT_GT(facts.memoryCounter("System Used Memory"), 0);
  EXPECT_GT(facts.memoryCounter("Total Used Memory"), 0);
  EXPECT_EQ(facts.memoryCounter("Gfx Used Memory"), 0);
  const auto battery = facts.battery();
  // The level is a fraction from 0 to 1, or -1, so the check holds on machines with and without a
  // battery.
  EXPECT_TRUE(battery.level == -1 || (battery.level >= 0 && battery.level <= 1));
}

TEST(MachineFactsTest, AScopeReplacesTheFactsUntilItEnds) {
  const auto machine = Machine::Facts();
  {
    MachineFacts scripted;
    scripted.deviceName = "scripted";
    ScopedMachineFacts scope(std::move(scripted));
    EXPECT_EQ(Machine::Facts()->deviceName, "scripted");
  }
  // Both sides are handles to facts, so the earlier set itself must be back in place, not merely
  // one with equal contents.
  EXPECT_EQ(Machine::Facts(), machine);
}

TEST(MachineFactsTest, OnlyARunningNonLoopbackInterfaceWithAnAddressMakesTheNetworkReachable) {
  using enum NetworkReachability;
  struct Case {
    std::vector<InterfaceFacts> interfaces;
    NetworkReachability expected;
  };
  // Both flags are needed. The rows below then take away one condition at a time: no interface,
  // loopback, not running, no internet address. The last two show that an IPv4 or an IPv6 address
  // alone is enough.
  const unsigned connected = IFF_UP | IFF_RUNNING;
  const Case cases[] = {
      {{}, NotReachable},
      {{{connected | IFF_LOOPBACK, AF_INET}, {connected | IFF_LOOPBACK, AF_INET6}}, NotReachable},
      {{{IFF_UP, AF_INET}}, NotReachable},  // cable out
      {{{connected, AF_PACKET}}, NotReachable},  // link without an address
      {{{connected | IFF_LOOPBACK, AF_INET}, {connected, AF_INET6}}, ReachableViaLocalAreaNetwork},
      {{{connected, AF_INET}}, ReachableViaLocalAreaNetwork},
  };
  for (const Case& c : cases) EXPECT_EQ(ReachabilityOf(c.interfaces), c.expected) << c.interfaces.size();
}

class ReachabilityTest : public testing::EngineTest {};

TEST_F(ReachabilityTest, TheApplicationAnswersTheMachinesReachabilityUnlessAValueIsSet) {
  MachineFacts offline;
  offline.internetReachability = [] { return NetworkReachability::NotReachable; };
  ScopedMachineFacts scope(std::move(offline));
  // The scripted machine is offline, yet the configured value wins over it.
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork)
      << "the test config sets a value";

  EngineConfig config = Config();
  // With the value cleared, a host started from this config has to ask the machine. The host must
  // be started again, since the running one was set up with the value present.
  config.application.internetReachability.reset();
  StartHost(std::move(config));
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
  Host().SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
}

TEST(ProfilerRecorderTest, MemoryRecordersReadTheirCounterUntilDisposed) {
  MachineFacts scripted;
  // Answers 42 for a single name and 0 for others, so a recorder that reads the wrong counter
  // shows up.
  scripted.memoryCounter = [](std::string_view name) { return name == "GC Used Memory" ? std::int64_t{42} : 0; };
  ScopedMachineFacts scope(std::move(scripted));

  auto recorder = ProfilerRecorder::StartNew(ProfilerCategory::Memory, "GC Used Memory");
  // The counter name is the one that answers 42, but the category is not memory, so the recorder
  // must stay at 0.
  auto other = ProfilerRecorder::StartNew("Render", "GC Used Memory");
  EXPECT_EQ(ProfilerRecorder::Running(), 2);
  EXPECT_EQ(recorder.CurrentValue(), 42);
  EXPECT_EQ(other.CurrentValue(), 0);
  // Moving hands over the running recorder and leaves the source invalid. The count therefore
  // returns to 0 after two disposals, without one for the source.
  ProfilerRecorder moved = std::move(recorder);
  EXPECT_FALSE(recorder.Valid());
  EXPECT_EQ(moved.CurrentValue(), 42);
  moved.Dispose();
  other.Dispose();
  EXPECT_EQ(moved.CurrentValue(), 0);
  EXPECT_EQ(ProfilerRecorder::Running(), 0);
}

class RecordingProxy : public AndroidJavaProxy {
 public:
  // The list names the methods Java may call on this interface; a call to a name outside it raises
  // and does not reach Invoke.
  RecordingProxy() : AndroidJavaProxy("t.Listener", {"onResult"}) {}
  JavaValue Invoke(std::string_view method, const JavaArgs& args) override {
    calls.push_back(std::string(method) + "(" + JavaArg<std::string>(args, 0) + ")");
    return {};
  }
  std::vector<std::string> calls;
};

TEST(AndroidJavaProxyTest, JavaCallsOfTheInterfaceReachTheProxy) {
  auto proxy = std::make_shared<RecordingProxy>();
  // ToJavaArg wraps the proxy in a Java instance, the form in which Java code would hold a
  // listener.
  auto listener = std::get<std::shared_ptr<JavaInstance>>(ToJavaArg(std::static_pointer_cast<AndroidJavaProxy>(proxy)));
  EXPECT_EQ(listener->ClassName(), "t.Listener");
  listener->Members().Invoke("onResult", {JavaValue(std::string("x"))});
  EXPECT_THROW(listener->Members().Invoke("onOther", {}), AndroidJavaException);
  EXPECT_EQ(proxy->calls, std::vector<std::string>{"onResult(x)"});
}

TEST(AdvertisingIdFetcherStandInTest, AnswersEachRequestOnAThreadOfItsOwnOrFailsOnDemand) {
  auto& registry = JavaRegistry::Shared();
  auto proxy = std::make_shared<RecordingProxy>();
  {
    auto standIn = AdvertisingIdFetcherStandIn::Install(
        registry, {.advertisingId = "ad-1", .limitAdTracking = false, .failure = std::nullopt});
    AndroidJavaObject fetcher(kAdvertisingIdFetcherClass);
    fetcher.Call("requestAdvertisingId", std::static_pointer_cast<AndroidJavaProxy>(proxy));
    // The answer is appended to the proxy's plain vector from another thread, so the test must
    // wait before reading it.
    standIn->WaitForAnswers();
    EXPECT_EQ(proxy->calls, std::vector<std::string>{"onResult(ad-1)"});

    // Installing again replaces the scripted answer for objects created from now on. A failure is
    // raised by the request itself, without a call to the proxy.
    AdvertisingIdFetcherStandIn::Install(registry, {.failure = "java.lang.IllegalStateException: no service"});
    AndroidJavaObject failing(kAdvertisingIdFetcherClass);
    EXPECT_THROW(failing.Call("requestAdvertisingId", std::static_pointer_cast<AndroidJavaProxy>(proxy)),
                 AndroidJavaException);
  }
  // The inner block has ended by now, so the fetcher objects have released their references before
  // the shared registry is reset and counted.
  registry.Reset();
  EXPECT_EQ(registry.LiveReferences(), 0);
}

}  // namespace
}  // namespace stavo
