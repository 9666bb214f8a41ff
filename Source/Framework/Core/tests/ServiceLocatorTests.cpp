/*
 * Loads batches of small journaling services into a container and checks order, injection,
 * failures and shutdown. Loading resolves dependencies first, then injects, wakes and starts each
 * service in turn, runs the optional post-load function, and last calls the callbacks that waited
 * for a service. Errors in the declarations or dependencies throw out of the load, while a service
 * that fails to wake or start is logged and the batch goes on. The tests read the outcome from the
 * shared journal, the captured console and the status queries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Engine/Core/Console.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Services/ServiceLocator.h"
#include "Source/Framework/Core/tests/TestServices.h"

namespace TovelGames::Framework::Core::Testing {
namespace {

using Logging::Logger;
using Logging::LogLevel;

// A fresh container per test, with the container's shared logger opened to Info while the test runs.
class ServiceLocatorTest : public ::testing::Test {
 protected:
  ServiceLocatorTest() { ContainerLogger().SetLevel(LogLevel::Info); }
  // The logger comes from a static factory and outlives the fixture. Clearing its level lets it
  // inherit again, so the setting does not reach later tests.
  ~ServiceLocatorTest() override { ContainerLogger().SetLevel(std::nullopt); }

  static Logger& ContainerLogger() { return Logger::Factory::Create<ServiceLocator>(); }

  // The messages of the container's lines, without the fields in front of them.
  std::vector<std::string> Messages() const {
    // Lines of other categories lack this field and are skipped. So are exception lines, which
    // carry no category, and positions here can therefore differ from those in the raw console
    // texts.
    const std::string marker = "[TovelGames.Framework.Core.ServiceLocator] ";
    std::vector<std::string> messages;
    for (const std::string& text : console_.Texts()) {
      const auto at = text.find(marker);
      if (at != std::string::npos) messages.push_back(text.substr(at + marker.size()));
    }
    return messages;
  }

  // The message of the exception of type T that loading the batch throws.
  template <class T>
  std::string LoadFailure(const ServiceBatch& batch) {
    // An exception of another type passes through and fails the test. A load that does not throw
    // gives "no exception", which matches none of the expected messages.
    try {
      locator_.LoadServices(batch);
    } catch (const T& e) {
      return e.Message();
    }
    return "no exception";
  }

  // The services write into this journal. As the first member it is destroyed last, after the
  // container that holds them.
  Journal journal_;
  stavo::ConsoleCapture console_;
  ServiceLocator locator_;
};

TEST_F(ServiceLocatorTest, DependenciesStartFirstAndAreInjected) {
  auto first = std::make_shared<FirstService>(journal_, "First");
  auto second = std::make_shared<SecondService>(journal_, "Second");
  auto third = std::make_shared<ThirdService>(journal_, "Third");
  EXPECT_TRUE(locator_.LoadServices(ServiceBatch().Add<IFirst>(first).Add<ISecond>(second).Add<IThird>(third)));

  // First was added first but needs Third, so Third is woken and started ahead of it. Second has
  // nothing to wait for and keeps its turn.
  EXPECT_EQ(journal_, (Journal{"Third.Awake", "Third.Start", "First.Awake", "First.Start", "Second.Awake",
                               "Second.Start"}));
  EXPECT_EQ(first->third.Get(), third);
  EXPECT_EQ(locator_.GetService<IFirst>(), first);
  EXPECT_EQ(locator_.GetServiceStatus(&typeid(IThird)), ServiceStatus::Started);
  // The injection line stands between Third's start and First's waking: a service can use its
  // dependencies from Awake on. That line names the implementing classes, the others the
  // interfaces.
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            "Service 'TovelGames.Framework.Core.Testing.IThird' is awake!",
                            "Service 'TovelGames.Framework.Core.Testing.IThird' is started!",
                            "Injecting service \"TovelGames.Framework.Core.Testing.ThirdService\" as dependency to "
                            "\"TovelGames.Framework.Core.Testing.FirstService\"",
                            "Service 'TovelGames.Framework.Core.Testing.IFirst' is awake!",
                            "Service 'TovelGames.Framework.Core.Testing.IFirst' is started!",
                            "Service 'TovelGames.Framework.Core.Testing.ISecond' is awake!",
                            "Service 'TovelGames.Framework.Core.Testing.ISecond' is started!",
                            "Loading services completed successfully!",
                        }));
}

TEST_F(ServiceLocatorTest, CycleFailsNamingTheSecondServiceAndTheFirstInterface) {
  // A needs B and B needs A. Resolving A leads to B, whose dependency is still being resolved, so
  // the message names BService and IA.
  const auto batch = ServiceBatch()
                         .Add<IA>(std::make_shared<AService>(journal_, "A"))
                         .Add<IB>(std::make_shared<BService>(journal_, "B"));
  EXPECT_EQ(LoadFailure<TVException>(batch),
            "[60400015] Circular dependency found between TovelGames.Framework.Core.Testing.BService and "
            "TovelGames.Framework.Core.Testing.IA");
  // Cycles are found before any service is woken, so the journal has no entry at all.
  EXPECT_TRUE(journal_.empty());
  EXPECT_FALSE(locator_.HasService<IA>());
}

TEST_F(ServiceLocatorTest, ServiceDependingOnItselfIsACycle) {
  EXPECT_EQ(LoadFailure<TVException>(ServiceBatch().Add<ISelf>(std::make_shared<SelfService>(journal_, "Self"))),
            "[60400015] Circular dependency found between TovelGames.Framework.Core.Testing.SelfService and "
            "TovelGames.Framework.Core.Testing.ISelf");
}

TEST_F(ServiceLocatorTest, DependencyInNoBatchFails) {
  // The interface is neither in the batch nor in the container. The source field names the service
  // that needs it, not the missing one.
  EXPECT_EQ(LoadFailure<TVException>(ServiceBatch().Add<IC>(std::make_shared<NeedsMissingService>(journal_, "C"))),
            "[60400004] Service has dependency to \"TovelGames.Framework.Core.Testing.IMissing\" but cannot dependent "
            "service is null or not initialized. [source:TovelGames.Framework.Core.Testing.NeedsMissingService]");
}

TEST_F(ServiceLocatorTest, FailedBatchLeavesNoFalseCycleBehind) {
  // Kept in a variable to show later that this very instance is the one injected into C.
  auto a = std::make_shared<AService>(journal_, "A");
  EXPECT_THROW(locator_.LoadServices(ServiceBatch().Add<IA>(a)), TVException);  // IB is missing

  auto c = std::make_shared<CService>(journal_, "C");
  // This batch does not contain A, yet C gets it: the failed load left it registered. B is now
  // present, so the order is B, A, C. A mark left on A from the first attempt would look like a
  // cycle here.
  EXPECT_TRUE(locator_.LoadServices(
      ServiceBatch().Add<IB>(std::make_shared<BLeafService>(journal_, "B")).Add<IC>(c)));
  EXPECT_EQ(journal_, (Journal{"B.Awake", "B.Start", "A.Awake", "A.Start", "C.Awake", "C.Start"}));
  EXPECT_EQ(c->a.Get(), a);
}

TEST_F(ServiceLocatorTest, FailingStartIsLoggedAndTheBatchGoesOn) {
  // The last argument names the lifecycle step in which the service throws, here with the text
  // "Second failed in Start".
  auto second = std::make_shared<SecondService>(journal_, "Second", "Start");
  bool postLoadRan = false;
  // The result is that of the post-load function, not of the failed service. In the test with
  // invalid settings a service also fails, and the load still returns true.
  const bool result = locator_.LoadServices(
      ServiceBatch().Add<ISecond>(second).Add<IThird>(std::make_shared<ThirdService>(journal_, "Third")), [&] {
        postLoadRan = true;
        return false;
      });

  EXPECT_FALSE(result);
  EXPECT_TRUE(postLoadRan);
  EXPECT_FALSE(locator_.HasService<ISecond>());
  EXPECT_TRUE(locator_.IsServiceStarted(&typeid(IThird)));
  // The two views differ on purpose of the check: the service itself stays in the state where it
  // threw, while the container reports it as not started.
  EXPECT_EQ(second->Status(), ServiceStatus::Starting);
  EXPECT_EQ(locator_.GetServiceStatus(&typeid(ISecond)), ServiceStatus::NotStarted);
  const auto messages = Messages();
  ASSERT_GE(messages.size(), 3u);
  EXPECT_EQ(messages[1], "Unable to initialize service TovelGames.Framework.Core.Testing.SecondService");
  EXPECT_EQ(messages.back(), "Loading services failed!");
  // The console holds Second's waking, the failure message and then the exception on its own line.
  // That third line has no category field, so it is missing from the filtered messages.
  EXPECT_NE(console_.Texts()[2].find("'Second failed in Start'"), std::string::npos);

  try {
    locator_.GetService<ISecond>();
    FAIL() << "no exception";
  } catch (const TVException& e) {
    EXPECT_EQ(e.ErrorCode(), 60400003);
  }
}

TEST_F(ServiceLocatorTest, DependentRetriesAFailedDependencyOnceThenFails) {
  // Third throws in Awake, so it is registered but not started when the next batch arrives.
  locator_.LoadServices(ServiceBatch().Add<IThird>(std::make_shared<ThirdService>(journal_, "Third", "Awake")));
  const auto batch = ServiceBatch().Add<IFirst>(std::make_shared<FirstService>(journal_, "First"));
  EXPECT_EQ(LoadFailure<TVException>(batch),
            "[60400003] Somebody is trying to access \"TovelGames.Framework.Core.Testing.IThird\" but service key "
            "not found or service is not ready yet. [source:TovelGames.Framework.Core.Testing.IThird]");
  // The first entry is from the first batch, the second from the one retry that First's dependency
  // causes. First itself is never woken.
  EXPECT_EQ(journal_, (Journal{"Third.Awake", "Third.Awake"}));
}

TEST_F(ServiceLocatorTest, InvalidSettingsKeepTheServiceFromWaking) {
  // The empty step name means that no lifecycle method throws. The failure comes from the
  // settings, whose validation reports "bad setting".
  auto third = std::make_shared<ThirdService>(journal_, "Third", "",
                                              std::make_shared<StubContextDef>(journal_, "bad setting"));
  EXPECT_TRUE(locator_.LoadServices(ServiceBatch().Add<IThird>(third)));
  // The settings are set up before they are validated, and without a valid result Third.Awake does
  // not follow.
  EXPECT_EQ(journal_, (Journal{"ContextDef.Init", "ContextDef.Validate"}));
  // The service stops in the middle of waking and keeps that state, so the container does not
  // offer it.
  EXPECT_EQ(third->Status(), ServiceStatus::Awaking);
  EXPECT_FALSE(locator_.HasService<IThird>());
  const auto texts = console_.Texts();
  ASSERT_GE(texts.size(), 2u);
  // The exception line follows the failure message directly, which puts it at index 1.
  EXPECT_NE(texts[1].find("'[60400006] Service SDK sub context cannot be validated. Details: bad setting "
                          "[source:TovelGames.Framework.Core.Testing.ThirdService]'"),
            std::string::npos)
      << texts[1];
}

TEST_F(ServiceLocatorTest, WaitingCallbacksRunAfterThePostLoadFunction) {
  std::vector<std::shared_ptr<IService>> received;
  locator_.GetServiceAsync<IThird>([&](const std::shared_ptr<IService>& service) {
    journal_.push_back("callback");
    received.push_back(service);
  });
  // A waiting callback that throws is logged and must not keep the next one from running.
  locator_.GetServiceAsync<IThird>([](const std::shared_ptr<IService>&) { throw sys::InvalidOperationException("cb"); });
  locator_.GetServiceAsync<IThird>([&](const std::shared_ptr<IService>&) { journal_.push_back("after throw"); });
  // Its service is not in the first batch, so this callback stays queued until the load at the end
  // of the test.
  locator_.GetServiceAsync<ISecond>([&](const std::shared_ptr<IService>&) { journal_.push_back("second"); });

  auto third = std::make_shared<ThirdService>(journal_, "Third");
  // A false result from the post-load function makes the load return false, but the waiting
  // callbacks still run after it.
  EXPECT_FALSE(locator_.LoadServices(ServiceBatch().Add<IThird>(third), [&] {
    journal_.push_back("post");
    return false;
  }));
  EXPECT_EQ(journal_, (Journal{"Third.Awake", "Third.Start", "post", "callback", "after throw"}));
  EXPECT_EQ(received, std::vector<std::shared_ptr<IService>>{third});
  const auto messages = Messages();
  EXPECT_NE(std::find(messages.begin(), messages.end(),
                      "Executing a callback for non-loaded yet services throws an exception: "
                      "System.InvalidOperationException: cb"),
            messages.end());

  // Third is started by now, so the callback runs within this call and is not queued.
  locator_.GetServiceAsync<IThird>([&](const std::shared_ptr<IService>&) { journal_.push_back("at once"); });
  EXPECT_EQ(journal_.back(), "at once");
  locator_.LoadServices(ServiceBatch().Add<ISecond>(std::make_shared<SecondService>(journal_, "Second")));
  EXPECT_EQ(journal_.back(), "second");
}

TEST_F(ServiceLocatorTest, KnownKeyInALaterBatchFailsBeforeAnythingStarts) {
  locator_.LoadServices(ServiceBatch().Add<IThird>(std::make_shared<ThirdService>(journal_, "Third")));
  // Emptied so that any entry found later must come from the refused batch.
  journal_.clear();
  const auto batch = ServiceBatch()
                         .Add<ISecond>(std::make_shared<SecondService>(journal_, "Second"))
                         .Add<IThird>(std::make_shared<ThirdService>(journal_, "Other"));
  // Second is new and stands first, but the known key of Third refuses the whole batch before
  // Second is woken.
  EXPECT_EQ(LoadFailure<sys::ArgumentException>(batch),
            "An item with the same key has already been added. Key: TovelGames.Framework.Core.Testing.IThird");
  EXPECT_TRUE(journal_.empty());
  EXPECT_FALSE(locator_.HasService<ISecond>());
}

TEST_F(ServiceLocatorTest, UnknownAndAbsentTypes) {
  EXPECT_EQ(locator_.GetServiceStatus(&typeid(IMissing)), ServiceStatus::NotStarted);
  // A null type is simply answered with false by the queries, whereas GetService throws for it.
  EXPECT_FALSE(locator_.HasService(nullptr));
  EXPECT_FALSE(locator_.IsServiceStarted(nullptr));
  const std::string expected =
      "[60400003] Somebody is trying to access \"UNKNOWN\" but service key not found or service is not ready yet. "
      "[source:undefined_source]";
  try {
    locator_.GetService(nullptr);
    FAIL() << "no exception";
  } catch (const TVException& e) {
    EXPECT_EQ(e.Message(), expected);
  }
  // The failure is logged with the same text as it is thrown, and the status queries before it
  // logged nothing.
  EXPECT_EQ(Messages(), std::vector<std::string>{expected});
}

TEST_F(ServiceLocatorTest, InvalidDeclarationsAreRefused) {
  // The class implements a service interface but lacks the AbstractService base, which the
  // container insists on.
  EXPECT_EQ(LoadFailure<TVException>(ServiceBatch().Add<IPlain>(std::make_shared<PlainService>())),
            "[60400016] Service 'TovelGames.Framework.Core.Testing.PlainService' is not extending from "
            "AbstractService");
  // A null pointer has no implementing class to name, so those places in the message stay blank.
  EXPECT_EQ(LoadFailure<TVException>(ServiceBatch().Add<IThird>(std::shared_ptr<ThirdService>())),
            "[60400016] Invalid interface declared for Service,  ()");
  try {
    ServiceDecorator decorator(nullptr);
    FAIL() << "no exception";
  } catch (const TVException& e) {
    EXPECT_EQ(e.Message(), "[60400016] Invalid service passed to ServiceDecorator:  ");
  }
}

TEST_F(ServiceLocatorTest, DestroyEndsEveryServiceInRegistrationOrderAndBootsOnlyOnce) {
  EXPECT_FALSE(locator_.IsBooted());
  auto first = std::make_shared<FirstService>(journal_, "First");
  locator_.LoadServices(ServiceBatch().Add<IFirst>(first).Add<IThird>(std::make_shared<ThirdService>(journal_, "Third")));
  EXPECT_TRUE(locator_.IsBooted());
  locator_.GetServiceAsync<ISecond>([&](const std::shared_ptr<IService>&) { journal_.push_back("second"); });
  journal_.clear();

  locator_.Destroy();
  // This is the resolved order and not that of the Add calls: First was added before Third, but
  // loading put Third ahead of the service that needs it.
  EXPECT_EQ(journal_, (Journal{"Third.Destroy", "First.Destroy"}));
  EXPECT_EQ(first->Status(), ServiceStatus::Destroyed);
  EXPECT_FALSE(locator_.HasService<IFirst>());
  EXPECT_FALSE(locator_.IsBooted());

  // The same interfaces load again; the waiting callback is still queued; the container stays unbooted.
  locator_.LoadServices(ServiceBatch()
                            .Add<IThird>(std::make_shared<ThirdService>(journal_, "Third"))
                            .Add<ISecond>(std::make_shared<SecondService>(journal_, "Second")));
  EXPECT_EQ(journal_.back(), "second");
  EXPECT_FALSE(locator_.IsBooted());
}

TEST_F(ServiceLocatorTest, FailingDestroyLeavesEveryServiceRegistered) {
  locator_.LoadServices(ServiceBatch()
                            .Add<IThird>(std::make_shared<ThirdService>(journal_, "Third", "Destroy"))
                            .Add<ISecond>(std::make_shared<SecondService>(journal_, "Second")));
  // Unlike failures in Awake or Start, an exception from Destroy reaches the caller.
  EXPECT_THROW(locator_.Destroy(), std::runtime_error);
  EXPECT_TRUE(locator_.HasService<IThird>());
  EXPECT_TRUE(locator_.HasService<ISecond>());
  // Third is destroyed first and stays in the state where it threw. The loop ends there, so Second
  // is still started and both remain available.
  EXPECT_EQ(locator_.GetServiceStatus(&typeid(IThird)), ServiceStatus::Destroying);
  EXPECT_EQ(locator_.GetServiceStatus(&typeid(ISecond)), ServiceStatus::Started);
}

}  // namespace
}  // namespace TovelGames::Framework::Core::Testing
