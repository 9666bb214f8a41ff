/*
 * Exercises a dependency container from registration to disposal. A builder collects factories,
 * decorators and disposal actions, either directly or through modules whose Init fills it in;
 * Build then runs the factories and gives a container that serves the finished instances. Small
 * stub types make the order visible by writing to journals or by changing a greeting. Module tests
 * share one journal through a global pointer that their fixture sets, and the last tests check the
 * rules for modules that are expected together. Exact message texts and type names are compared,
 * so renaming a stub can break a test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "QLogCapture.h"
#include "Sdk/Core/Qdk/ApplicationException.h"
#include "Sdk/Core/Qdk/QdkBuilder.h"
#include "Sdk/Core/Qdk/QdkDependency.h"
#include "Sdk/Core/Qdk/QdkInitializer.h"

namespace Qalvi::Core::Util::qdktest {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Core::testing::QLogCapture;

struct IGreeter {
  virtual ~IGreeter() = default;
  virtual std::string Greet() const = 0;
};
struct Greeter : IGreeter {
  std::string Greet() const override { return "hello"; }
};
// Adds one "!" for each layer, so the greeting tells how many decorators were applied: two of them
// turn "hello" into "hello!!".
struct LoudGreeter : IGreeter {
  explicit LoudGreeter(std::shared_ptr<IGreeter> inner) : inner(std::move(inner)) {}
  std::string Greet() const override { return inner->Greet() + "!"; }
  std::shared_ptr<IGreeter> inner;
};
// Has no behaviour, but the virtual destructor makes it polymorphic, so the class behind an IClock
// pointer can be found at run time.
struct IClock {
  virtual ~IClock() = default;
};
struct Clock : IClock {};
// Never given a factory in these tests, so asking for it must fail.
struct Missing {};
// A plain value rather than a shared pointer, to show that the container can hold such services
// too.
enum class Environment { Dev, Live };

// Records its disposal into a shared journal.
struct Tracked : IDisposable {
  Tracked(std::vector<std::string>& journal, std::string name, bool throws = false)
      : journal(journal), name(std::move(name)), throws(throws) {}
  void Dispose() override {
    // The entry is written before the throw, so a failing disposal still shows up in the journal.
    journal.push_back("dispose " + name);
    if (throws) throw std::runtime_error("broken " + name);
  }
  // A reference, so the journal must outlive the container that disposes this object.
  std::vector<std::string>& journal;
  std::string name;
  bool throws;
};
// Two separate types because services are registered by type; with one type, the second factory
// would replace the first.
struct First : Tracked { using Tracked::Tracked; };
struct Second : Tracked { using Tracked::Tracked; };

// Each call starts from the settings alone, so a test sees only the services it adds itself.
Qdk::Builder NewBuilder() { return Qdk::Builder(std::make_shared<QdkSettings>("app-id", "1.2.3")); }

// Looks for the exact text at any level and from any logger.
bool Logged(const QLogCapture& log, const std::string& message) {
  for (const auto& record : log.Records()) {
    if (record.message == message) return true;
  }
  return false;
}

TEST(QdkContainer, ServesTheSettingsItWasBuiltWith) {
  auto settings = std::make_shared<QdkSettings>("app-id", "1.2.3");
  Qdk::Builder builder(settings);
  const Qdk qdk = builder.Build();
  // Compares pointers: the container serves the very object it was given, not a copy.
  EXPECT_EQ(qdk.Get<QdkSettings>(), settings);
  EXPECT_EQ(qdk.Get<QdkSettings>()->AppVersion, "1.2.3");
}

TEST(QdkContainer, BuildsEveryServiceOnceInOrderOfFirstRegistrationResolvingNeedsOnDemand) {
  std::vector<std::string> built;
  auto builder = NewBuilder();
  builder.SetFactory<IGreeter>([&](const Qdk::Initializer&) -> std::shared_ptr<IGreeter> {
    built.push_back("first greeter");
    return std::make_shared<Greeter>();
  });
  builder.SetFactory<IClock>([&](const Qdk::Initializer& init) -> std::shared_ptr<IClock> {
    // Asking for the greeter inside this factory gives the finished instance, so the journal line
    // can include its greeting.
    built.push_back("clock needs " + init.Get<IGreeter>()->Greet());
    return std::make_shared<Clock>();
  });
  builder.SetFactory<Environment>([&](const Qdk::Initializer& init) {
    // Asks for the clock before writing its own line, so a clock that wasn't built yet would still
    // appear ahead of "environment".
    init.Get<IClock>();
    built.push_back("environment");
    return Environment::Live;
  });
  // Replaces the first factory but keeps its place at the front.
  builder.SetFactory<IGreeter>([&](const Qdk::Initializer&) -> std::shared_ptr<IGreeter> {
    built.push_back("second greeter");
    return std::make_shared<Greeter>();
  });

  const Qdk qdk = builder.Build();
  // The replaced factory never ran, and each service was built once although others asked for it
  // too.
  EXPECT_THAT(built, ElementsAre("second greeter", "clock needs hello", "environment"));
  EXPECT_EQ(qdk.Get<IGreeter>(), qdk.Get<IGreeter>());
  EXPECT_EQ(qdk.Get<Environment>(), Environment::Live);
}

TEST(QdkContainer, AppliesDecoratorsInOrderAndIgnoresThoseOfTypesWithoutFactory) {
  auto builder = NewBuilder();
  builder.SetFactory<IGreeter>([](const Qdk::Initializer&) { return std::make_shared<Greeter>(); });
  // Two equal decorators on purpose: adding a second one stacks on the first instead of replacing
  // it.
  for (int i = 0; i < 2; ++i) {
    builder.AddDecorator<IGreeter>([](const Qdk::Initializer&, std::shared_ptr<IGreeter> inner) {
      return std::make_shared<LoudGreeter>(std::move(inner));
    });
  }
  bool orphanRan = false;
  // IClock has no factory, so there is no instance to wrap; the decorator is ignored without an
  // error.
  builder.AddDecorator<IClock>([&](const Qdk::Initializer&, std::shared_ptr<IClock> clock) {
    orphanRan = true;
    return clock;
  });
  EXPECT_EQ(builder.Build().Get<IGreeter>()->Greet(), "hello!!");
  EXPECT_FALSE(orphanRan);

  // The answer tells whether there was anything to remove, so the second call gives false.
  EXPECT_TRUE(builder.RemoveDecorators<IGreeter>());
  EXPECT_FALSE(builder.RemoveDecorators<IGreeter>());
  // The factory stayed registered when its decorators went, so the greeting is back to the bare
  // "hello".
  EXPECT_EQ(builder.Build().Get<IGreeter>()->Greet(), "hello") << "a second build constructs everything again";
}

TEST(QdkContainer, StoresANullInstanceAndNamesItsClassAsNull) {
  QLogCapture log;
  auto builder = NewBuilder();
  builder.Set<IClock>(nullptr);
  builder.Set<IGreeter>(std::make_shared<Greeter>());
  const Qdk qdk = builder.Build();
  // A stored null counts as registered: Get returns it, while a type without a factory makes Get
  // throw.
  EXPECT_EQ(qdk.Get<IClock>(), nullptr);
  EXPECT_TRUE(Logged(log, "Constructed IClock of <null>"));
  EXPECT_TRUE(Logged(log, "Constructed IGreeter of Greeter"));
}

TEST(QdkContainer, RefusesTypesWithoutFactoryDuringAndAfterTheBuild) {
  auto builder = NewBuilder();
  builder.SetFactory<IClock>([](const Qdk::Initializer& init) {
    // The missing type comes to light inside another factory, and the error leaves Build
    // unchanged.
    init.Get<Missing>();
    return std::make_shared<Clock>();
  });
  try {
    builder.Build();
    FAIL() << "the build should fail";
  } catch (const sys::InvalidOperationException& e) {
    EXPECT_EQ(e.Message(), "Attempting to get Missing which has not been registered with set or set factory");
  }
  const Qdk qdk = NewBuilder().Build();
  // A finished container refuses with the same exception type as a running build.
  EXPECT_THROW(qdk.Get<Missing>(), sys::InvalidOperationException);
}

TEST(QdkContainer, ReportsAConstructionCycleWithItsPathAndUnwinds) {
  auto builder = NewBuilder();
  builder.SetFactory<IGreeter>([](const Qdk::Initializer& init) -> std::shared_ptr<IGreeter> {
    init.Get<IClock>();
    return std::make_shared<Greeter>();
  });
  builder.SetFactory<IClock>([](const Qdk::Initializer& init) -> std::shared_ptr<IClock> {
    init.Get<IGreeter>();
    return std::make_shared<Clock>();
  });
  try {
    builder.Build();
    FAIL() << "the build should fail";
  } catch (const sys::InvalidOperationException& e) {
    // Build starts with IGreeter, which asks for IClock, which asks for IGreeter again. The path
    // lists the running factories from the innermost outwards and ends with the type that was
    // asked for twice.
    EXPECT_EQ(e.Message(), "Cycle detected when executing factory for IGreeter\nIClock -> IGreeter -> IGreeter");
  }
  // The stack was unwound: breaking the cycle lets the same builder build.
  builder.Set<IClock>(std::make_shared<Clock>());
  // With a ready clock the greeter's factory finishes. If the failed build had left IGreeter
  // marked as running, this would report a cycle again.
  EXPECT_NO_THROW(builder.Build());
}

TEST(QdkContainer, RefusesNullTypesAndCallablesByParameterName) {
  auto builder = NewBuilder();
  // Returns the refusal's message, or a text without any quoted name, so that a call that wrongly
  // succeeds fails the substring check.
  const auto refusal = [](auto&& call) {
    try {
      call();
    } catch (const sys::ArgumentNullException& e) {
      return e.Message();
    }
    return std::string("no error");
  };
  EXPECT_THAT(refusal([&] { builder.SetFactory<IClock>(nullptr); }), HasSubstr("'factory'"));
  EXPECT_THAT(refusal([&] { builder.AddDecorator<IClock>(nullptr); }), HasSubstr("'decorator'"));
  EXPECT_THAT(refusal([&] { builder.OnDispose<IClock>(nullptr); }), HasSubstr("'action'"));
  // Both arguments are null here; the error names the type, so that is the one checked first.
  EXPECT_THAT(refusal([&] { builder.SetFactory(QdkTypeKey(), nullptr); }), HasSubstr("'type'"));
  EXPECT_THAT(refusal([&] { builder.Register(QdkModuleType()); }), HasSubstr("'type'"));
  // The build itself has to succeed for Get to be reached, so the refused calls above must not
  // have left a null factory behind.
  EXPECT_THAT(refusal([&] { builder.Build().Get(QdkTypeKey()); }), HasSubstr("'type'"));
}

TEST(QdkContainer, AKeptInitializerServesTheBuiltInstancesAfterTheBuild) {
  std::optional<Qdk::Initializer> kept;
  auto builder = NewBuilder();
  builder.SetFactory<IClock>([&](const Qdk::Initializer& init) {
    // Keeps a copy, because the reference is handed over only for the factory call.
    kept = init;
    return std::make_shared<Clock>();
  });
  const Qdk qdk = builder.Build();
  // After the build, the kept copy answers with the container's instance and doesn't construct
  // another.
  EXPECT_EQ(kept->Get<IClock>(), qdk.Get<IClock>());
}

TEST(QdkContainer, RaisesConstructionEventsWithFullNamesAndDropsWhatHandlersThrow) {
  std::vector<std::string> events;
  // These events are static and shared by all builders, so handlers left subscribed would also
  // fire in later tests.
  auto& started = Qdk::Initializer::OnTypeConstructionStarted();
  auto& finished = Qdk::Initializer::OnTypeConstructionFinished();
  const auto a = started.Subscribe([&](const std::string& name) { events.push_back("start " + name); });
  const auto b = finished.Subscribe([&](const std::string& name) {
    events.push_back("end " + name);
    // Thrown after the entry is written, to show that a failing handler was called and still can't
    // stop the build.
    throw std::runtime_error("handler");
  });
  auto builder = NewBuilder();
  EXPECT_NO_THROW(builder.Build());
  // The handlers refer to the local journal, so they must be gone before it is destroyed.
  started.Unsubscribe(a);
  finished.Unsubscribe(b);
  // The settings are built like any other service and are the only one here. Names carry the whole
  // namespace, unlike the short ones in log and error messages.
  EXPECT_THAT(events, ElementsAre("start Qalvi.Core.Util.QdkSettings", "end Qalvi.Core.Util.QdkSettings"));
}

TEST(QdkContainer, DisposesLatestBuiltFirstRunningActionsInReverseAndLoggingFailures) {
  QLogCapture log;
  std::vector<std::string> journal;
  auto builder = NewBuilder();
  // The true makes this object's Dispose throw after it has written its entry.
  builder.SetFactory<First>([&](const Qdk::Initializer&) { return std::make_shared<First>(journal, "first", true); });
  builder.SetFactory<Second>([&](const Qdk::Initializer&) { return std::make_shared<Second>(journal, "second"); });
  builder.OnDispose<Second>([&](const std::shared_ptr<Second>& s) { journal.push_back("action 1 of " + s->name); });
  // Registered last and so run first: its failure must not keep action 1 or the disposal itself
  // from running.
  builder.OnDispose<Second>([&](const std::shared_ptr<Second>&) { throw std::runtime_error("action failed"); });
  // Nothing of this type is ever built, so the action has nothing to run on.
  builder.OnDispose<Missing>([&](const std::shared_ptr<Missing>&) { journal.push_back("never"); });
  Qdk qdk = builder.Build();
  // Actions can still be added once the container is built.
  qdk.OnDispose<First>([&](const std::shared_ptr<First>&) { journal.push_back("action of first"); });

  qdk.Dispose();
  // Second was built last, so it goes first. For each object the actions run before its own
  // Dispose, and the failing action leaves no entry, which is why only action 1 shows.
  EXPECT_THAT(journal, ElementsAre("action 1 of second", "dispose second", "action of first", "dispose first"));
  EXPECT_TRUE(Logged(log, "Exception thrown during registered disposal action Second of Second: action failed"));
  EXPECT_TRUE(Logged(log, "Exception thrown during disposal First of First: broken first"));

  qdk.Dispose();
  EXPECT_EQ(journal.size(), 4u) << "a second disposal does nothing";
  // A disposed container refuses to serve instead of returning a disposed object.
  EXPECT_THROW(qdk.Get<First>(), sys::InvalidOperationException);
}

// Modules: Base is needed by both Left and Right; Top needs Left and Right.
std::vector<std::string>* moduleJournal = nullptr;

struct BaseModule : Qdk::Dependency<> {
  void Init(Qdk::Builder& builder) override {
    moduleJournal->push_back("base");
    builder.SetFactory<IGreeter>([](const Qdk::Initializer&) { return std::make_shared<Greeter>(); });
  }
};
// The override works only because the prerequisite's Init runs first; in the other order the plain
// greeter would win.
struct LeftModule : Qdk::Dependency<BaseModule> {
  void Init(Qdk::Builder& builder) override {
    moduleJournal->push_back("left");
    // A specialised module overrides the general one's factory.
    builder.SetFactory<IGreeter>([](const Qdk::Initializer&) {
      return std::make_shared<LoudGreeter>(std::make_shared<Greeter>());
    });
  }
};
struct RightModule : Qdk::Dependency<BaseModule> {
  void Init(Qdk::Builder&) override { moduleJournal->push_back("right"); }
};
struct TopModule : Qdk::Dependency<LeftModule, RightModule> {
  void Init(Qdk::Builder&) override { moduleJournal->push_back("top"); }
};
// Declared ahead so that CycleA can name it as a prerequisite before its definition.
struct CycleB;
struct CycleA : Qdk::Dependency<CycleB> {
  void Init(Qdk::Builder&) override { moduleJournal->push_back("a"); }
};
struct CycleB : Qdk::Dependency<CycleA> {
  void Init(Qdk::Builder&) override { moduleJournal->push_back("b"); }
};

// The modules are registered by type alone, with no way to pass them a journal, so they reach it
// through the global pointer. It is valid only while the fixture lives, so a module's Init must
// not run outside these tests.
class QdkModules : public ::testing::Test {
 protected:
  QdkModules() { moduleJournal = &journal; }
  ~QdkModules() override { moduleJournal = nullptr; }
  std::vector<std::string> journal;
};

TEST_F(QdkModules, RunEachInitOnceAfterItsPrerequisitesDepthFirst) {
  auto builder = NewBuilder();
  builder.Register<TopModule>();
  // Already registered through TopModule, so it adds no entry and doesn't raise the count below.
  builder.Register<RightModule>();
  // Top needs Left first, and Left needs Base; Right then finds Base done and runs alone before
  // Top.
  EXPECT_THAT(journal, ElementsAre("base", "left", "right", "top"));
  EXPECT_EQ(builder.StateDependencies(), 4);
  // Left's factory replaced Base's, which gives one "!".
  EXPECT_EQ(builder.Build().Get<IGreeter>()->Greet(), "hello!");
}

TEST_F(QdkModules, ACycleEndsWithTheModuleReachedFirstInitialisedLast) {
  auto builder = NewBuilder();
  builder.Register<CycleA>();
  // CycleA asks for CycleB first. CycleB's need for CycleA is already under way and is skipped, so
  // CycleB runs and CycleA follows. Unlike a factory cycle, this isn't an error.
  EXPECT_THAT(journal, ElementsAre("b", "a"));
}

TEST_F(QdkModules, RegisterAllTakesTheLocatorsModulesInOrder) {
  struct Locator : Qdk::Builder::ITypeLocator {
    std::vector<QdkModuleType> GetTypes() override {
      // Right comes before Left here, the reverse of TopModule, so the journal can show that the
      // locator's order is followed.
      return {QdkModuleType::Of<RightModule>(), QdkModuleType::Of<LeftModule>()};
    }
  } locator;
  auto builder = NewBuilder();
  builder.RegisterAll(&locator);
  EXPECT_THAT(journal, ElementsAre("base", "right", "left"));
}

struct DeclaredModule : Qdk::Dependency<> {
  void Init(Qdk::Builder&) override { moduleJournal->push_back("declared"); }
};
// Declares the module for the whole test program as a side effect of its construction. Another
// declaration linked into it would add an entry to the next test's journal.
const QdkModuleDeclaration kDeclaredModule(QdkModuleType::Of<DeclaredModule>());

TEST_F(QdkModules, RegisterAllWithoutALocatorTakesTheDeclaredModules) {
  auto builder = NewBuilder();
  builder.RegisterAll();
  EXPECT_THAT(journal, ElementsAre("declared"));
}

struct AdsModule : Qdk::Dependency<> {
  void Init(Qdk::Builder&) override {}
};
// Written in lower case on purpose: it has to satisfy an expectation on "ConsentModule".
struct consentmodule : Qdk::Dependency<> {
  void Init(Qdk::Builder&) override {}
};
struct SuggestingModule : Qdk::Dependency<> {
  void Init(Qdk::Builder&) override {}
};
struct RequiringModule : Qdk::Dependency<> {
  void Init(Qdk::Builder&) override {}
};

}  // namespace Qalvi::Core::Util::qdktest

namespace Qalvi::Core::Util {
template <>
struct QdkDependencyUnions<qdktest::SuggestingModule> {
  // Reads as: if the first class is registered, the second is expected too. The false makes it a
  // suggestion, so its absence only warns.
  static std::vector<Qdk::DependencyUnionExpectedAttribute> Get() {
    return {{"Vendor.Ads.AdsModule", "Vendor.Consent.ConsentModule", false}};
  }
};
template <>
struct QdkDependencyUnions<qdktest::RequiringModule> {
  // Without the third value the expectation is a requirement, so its absence fails the build.
  static std::vector<Qdk::DependencyUnionExpectedAttribute> Get() {
    return {{"Vendor.Ads.AdsModule", "Vendor.Consent.ConsentModule"}};
  }
};
}  // namespace Qalvi::Core::Util

namespace Qalvi::Core::Util::qdktest {

TEST(QdkUnions, WarnWhenSuggestedAndFailTheBuildWhenRequired) {
  QLogCapture log;
  auto suggesting = NewBuilder();
  suggesting.Register<SuggestingModule>();
  suggesting.Register<AdsModule>();
  EXPECT_NO_THROW(suggesting.Build());
  // AdsModule lives in this test's namespace and not in Vendor.Ads, yet it triggers the rule, so
  // classes are matched by their last name part. The part before it is shown as the package.
  EXPECT_TRUE(Logged(log,
                     "The class SuggestingModule suggests ConsentModule if AdsModule is registered. Please either "
                     "register the package Vendor.Consent containing ConsentModule or remove the package Vendor.Ads "
                     "containing AdsModule to remove this warning."));

  auto requiring = NewBuilder();
  requiring.Register<RequiringModule>();
  requiring.Register<AdsModule>();
  bool factoryRan = false;
  // Registered only to notice whether any construction starts before the check fails.
  requiring.SetFactory<IClock>([&](const Qdk::Initializer&) {
    factoryRan = true;
    return std::make_shared<Clock>();
  });
  try {
    requiring.Build();
    FAIL() << "the build should fail";
  } catch (const ApplicationException& e) {
    EXPECT_EQ(e.Message(),
              "The class RequiringModule requires ConsentModule if AdsModule is registered. Please either register "
              "the package Vendor.Consent containing ConsentModule or remove the package Vendor.Ads containing "
              "AdsModule");
  }
  EXPECT_FALSE(factoryRan) << "no factory runs before the unions are validated";
  // Passing false skips the check, and the builder is still usable after the failed build.
  EXPECT_NO_THROW(requiring.Build(false));
}

TEST(QdkUnions, MatchClassNamesIgnoringCase) {
  QLogCapture log;
  auto builder = NewBuilder();
  builder.Register<RequiringModule>();
  builder.Register<AdsModule>();
  builder.Register<consentmodule>();
  // If case mattered, the consent module wouldn't count as present and this build would throw.
  EXPECT_NO_THROW(builder.Build());
  // Goes through the whole log, because a rule that isn't met could also show up as a mere
  // warning.
  for (const auto& record : log.Records()) EXPECT_LT(record.level, QLogger::LogLevel::Warn) << record.message;
}

}  // namespace Qalvi::Core::Util::qdktest
