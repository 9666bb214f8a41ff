/*
 * Checks the life cycle that the static provider registry gives its providers: awake on bind,
 * start with the registry or at once if it is already running, destroy on unbind. Recording
 * providers write each call they get into one global journal, which the tests compare with the
 * expected order. Because the registry is static, the fixture unbinds what a test left and resets
 * the started state after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Game/Shell/Providers/PlovixServiceProvider.h"

namespace Plovix::Shell {
namespace {

// Shared by all recording providers, so calls of different providers appear in one sequence; SetUp
// empties it.
std::vector<std::string> gCalls;

// The id makes each instantiation a type of its own, which the registry needs because it keys
// providers by type, and it prefixes the journal entries.
template <int Id>
class Recording : public Provider {
 public:
  void Awake() override { gCalls.push_back(std::to_string(Id) + ".Awake"); }
  void Start() override { gCalls.push_back(std::to_string(Id) + ".Start"); }
  void Destroy() override { gCalls.push_back(std::to_string(Id) + ".Destroy"); }
};
using First = Recording<1>;
using Second = Recording<2>;
class IUnrelated : public Provider {};

// The registry is process-wide: each test leaves it empty and not started.
class PlovixServiceProviderTest : public ::testing::Test {
 protected:
  void SetUp() override { gCalls.clear(); }
  void TearDown() override {
    // UnBind throws for a type that is not bound, hence the check before each one.
    if (PlovixServiceProvider::HasService<First>()) PlovixServiceProvider::UnBind<First>();
    if (PlovixServiceProvider::HasService<Second>()) PlovixServiceProvider::UnBind<Second>();
    if (PlovixServiceProvider::HasService<IUnrelated>()) PlovixServiceProvider::UnBind<IUnrelated>();
    // Unbinding leaves the registry started, so this call is needed to make the next test's binds
    // queue again.
    PlovixServiceProvider::Destroy();
  }
};

TEST_F(PlovixServiceProviderTest, QueuedProvidersStartInBindOrderAfterAllAwakes) {
  PlovixServiceProvider::Bind<Second>(std::make_shared<Second>());
  PlovixServiceProvider::Bind<First>(std::make_shared<First>());
  EXPECT_FALSE(PlovixServiceProvider::isBooted());
  PlovixServiceProvider::StartServices();
  // The second call must do nothing: a repeat would add further Start entries to the journal.
  PlovixServiceProvider::StartServices();
  EXPECT_TRUE(PlovixServiceProvider::isBooted());
  // Second was bound first, so it leads in both phases. Each Awake runs during its Bind, which
  // puts both ahead of the first Start.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"2.Awake", "1.Awake", "2.Start", "1.Start"}));
}

TEST_F(PlovixServiceProviderTest, BindWhileBootedStartsAtOnce) {
  PlovixServiceProvider::StartServices();
  PlovixServiceProvider::Bind<First>(std::make_shared<First>());
  EXPECT_EQ(gCalls, (std::vector<std::string>{"1.Awake", "1.Start"}));
  PlovixServiceProvider::Destroy();
  PlovixServiceProvider::StartServices();
  // Destroy and the new start leave the bound provider alone: it gets neither a Destroy nor a
  // second Start, and it stays registered.
  EXPECT_EQ(gCalls.size(), 2U);
  EXPECT_TRUE(PlovixServiceProvider::HasService<First>());
}

TEST_F(PlovixServiceProviderTest, UnBindRemovesFromTheStartQueue) {
  PlovixServiceProvider::Bind<First>(std::make_shared<First>());
  PlovixServiceProvider::UnBind<First>();
  PlovixServiceProvider::StartServices();
  // Awake comes from Bind and Destroy from UnBind; no Start follows, since the provider left the
  // queue before the registry started.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"1.Awake", "1.Destroy"}));
  EXPECT_EQ(PlovixServiceProvider::GetService<First>(), nullptr);
}

TEST_F(PlovixServiceProviderTest, DuplicateBindAndMissingUnBindFailWithTheirMessages) {
  PlovixServiceProvider::Bind<First>(std::make_shared<First>());
  try {
    PlovixServiceProvider::Bind<First>(std::make_shared<First>());
    // FAIL records the failure and returns from the test, so it is reached only when the duplicate
    // bind does not throw.
    FAIL();
  } catch (const sys::Exception& error) {
    EXPECT_EQ(std::string(error.what()), "Service already loaded for: " + sys::TypeName<First>());
  }
  try {
    PlovixServiceProvider::UnBind<Second>();
    FAIL();
  } catch (const sys::Exception& error) {
    EXPECT_EQ(std::string(error.what()), "Service(" + sys::TypeName<Second>() + ") not present");
  }
}

TEST_F(PlovixServiceProviderTest, GetServiceCastsTheBoundProvider) {
  auto first = std::make_shared<First>();
  PlovixServiceProvider::Bind<First>(first);
  // Second is not an IUnrelated, yet the bind accepts it; the mismatch shows up only when the
  // provider is fetched and cast.
  PlovixServiceProvider::Bind<IUnrelated>(std::make_shared<Second>());
  EXPECT_EQ(PlovixServiceProvider::GetService<First>(), first);
  EXPECT_THROW(PlovixServiceProvider::GetService<IUnrelated>(), sys::InvalidCastException);
}

TEST_F(PlovixServiceProviderTest, StartThatBindsAnotherProviderIsSafe) {
  // Bound under First's key, so it journals as provider 1 and TearDown finds it there.
  class Binder : public First {
   public:
    void Start() override {
      First::Start();
      // Binds while StartServices is still running; the new provider must be awakened and started
      // exactly once before that call ends.
      PlovixServiceProvider::Bind<Second>(std::make_shared<Second>());
    }
  };
  PlovixServiceProvider::Bind<First>(std::make_shared<Binder>());
  PlovixServiceProvider::StartServices();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"1.Awake", "1.Start", "2.Awake", "2.Start"}));
}

}  // namespace
}  // namespace Plovix::Shell
