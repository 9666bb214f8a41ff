#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "Base/Object.h"
#include "Base/TypeRegistry.h"
#include "QLogCapture.h"
#include "Sdk/Core/QLogger/LogLevel.h"
#include "Sdk/Core/Reflection/ReflectionHelper.h"
#include "Sdk/Core/Reflection/TypeLookup.h"

namespace Qalvi::Core::ReflectionTests {

class IGreeter {
 public:
  virtual ~IGreeter() = default;
  virtual std::string Greet() const = 0;
};

class Greeter : public IGreeter {
 public:
  Greeter() = default;
  explicit Greeter(std::string name) : name_(std::move(name)) {}
  std::string Greet() const override { return "hello " + name_; }

 private:
  std::string name_ = "world";
};

class FailingGreeter : public IGreeter {
 public:
  FailingGreeter() { throw std::runtime_error("no greeting today"); }
  std::string Greet() const override { return {}; }
};

const sys::TypeRegistrar kRegistration([](sys::TypeRegistry& registry) {
  registry.RegisterType<Greeter, IGreeter>("Qalvi.Core.Tests.Greeter");
  registry.RegisterType<Greeter, IGreeter>("Qalvi.Core.Tests.NamedGreeter", sys::ConstructorParameters<std::string>{});
  registry.RegisterType<FailingGreeter, IGreeter>("Qalvi.Core.Tests.FailingGreeter");
  registry.RegisterStaticOperation<sys::Object()>("Qalvi.Core.Tests.Settings", "get_Title",
                                                  [] { return sys::Object(std::string("Settings")); });
  registry.RegisterStaticOperation<sys::Object()>("Qalvi.Core.Tests.Settings", "get_Count",
                                                  [] { return sys::Object(std::int32_t{3}); });
  registry.RegisterStaticOperation<int(int)>("Qalvi.Core.Tests.Settings", "Twice", [](int x) { return 2 * x; });
});

namespace {

using Util::ReflectionHelper;
using Util::ResolvedType;
using Util::TypeLookup;

TEST(TypeLookup, ResolvesRegisteredTypesAndKeepsAnUnknownNameUnresolved) {
  sys::TypeRegistry registry;
  registry.RegisterType<Greeter>("Test.Greeter");
  TypeLookup lookup(registry);

  EXPECT_EQ(lookup.ResolveType("Test.Greeter"), ResolvedType("Test.Greeter"));
  EXPECT_EQ(lookup.ResolveType("Test.Later"), std::nullopt);
  EXPECT_EQ(lookup.ResolveType(""), std::nullopt);

  registry.RegisterType<Greeter>("Test.Later");
  EXPECT_EQ(lookup.ResolveType("Test.Later"), std::nullopt) << "the absent answer is cached, not searched again";
}

TEST(TypeLookup, FindsStaticMethodsByNameAndSignatureAndCachesAbsentOnes) {
  sys::TypeRegistry registry;
  registry.RegisterStaticOperation<int(int)>("Test.Math", "Square", [](int x) { return x * x; });
  TypeLookup lookup(registry);

  const auto square = lookup.ResolveStaticMethod<int(int)>("Test.Math", "Square");
  ASSERT_TRUE(square);
  EXPECT_EQ(square(7), 49);
  EXPECT_FALSE((lookup.ResolveStaticMethod<long(long)>("Test.Math", "Square"))) << "another signature";
  EXPECT_FALSE((lookup.ResolveStaticMethod<int(int)>("Test.Math", "Cube")));
  EXPECT_FALSE((lookup.ResolveStaticMethod<int(int)>("Test.Unknown", "Square")));

  registry.RegisterStaticOperation<int(int)>("Test.Math", "Cube", [](int x) { return x * x * x; });
  EXPECT_FALSE((lookup.ResolveStaticMethod<int(int)>("Test.Math", "Cube"))) << "cached as absent";
  EXPECT_EQ(lookup.ResolveStaticMethod<int(int)>("Test.Math", "Square")(3), 9);
}

TEST(ReflectionHelper, ResolvesTypesAndStaticMethodsOfTheProcess) {
  std::optional<ResolvedType> type;
  EXPECT_TRUE(ReflectionHelper::TryResolveType("Qalvi.Core.Tests.Greeter", type));
  EXPECT_EQ(type, ResolvedType("Qalvi.Core.Tests.Greeter"));
  EXPECT_FALSE(ReflectionHelper::TryResolveType("Qalvi.Core.Tests.Nobody", type));
  EXPECT_EQ(type, std::nullopt);

  std::function<int(int)> twice;
  EXPECT_TRUE(ReflectionHelper::TryResolveStaticMethod("Qalvi.Core.Tests.Settings", "Twice", twice));
  EXPECT_EQ(twice(21), 42);
  EXPECT_FALSE(ReflectionHelper::TryResolveStaticMethod("Qalvi.Core.Tests.Settings", "Thrice", twice));
  EXPECT_FALSE(twice);
}

TEST(ReflectionHelper, TryGetPropertyAnswersTrueForAPresentPropertyEvenOfAnotherType) {
  std::string title;
  EXPECT_TRUE(ReflectionHelper::TryGetProperty("Qalvi.Core.Tests.Settings", "Title", title));
  EXPECT_EQ(title, "Settings");

  int number = 99;
  EXPECT_TRUE(ReflectionHelper::TryGetProperty("Qalvi.Core.Tests.Settings", "Title", number));
  EXPECT_EQ(number, 0) << "a string is not an int: the zero value stays";
  EXPECT_TRUE(ReflectionHelper::TryGetProperty("Qalvi.Core.Tests.Settings", "Count", number));
  EXPECT_EQ(number, 3);

  number = 99;
  EXPECT_FALSE(ReflectionHelper::TryGetProperty("Qalvi.Core.Tests.Settings", "Missing", number));
  EXPECT_EQ(number, 0);
  EXPECT_FALSE(ReflectionHelper::TryGetProperty("Qalvi.Core.Tests.Nobody", "Title", number));
}

TEST(ReflectionHelper, TryResolveMakesAnInstanceWithTheFittingConstructor) {
  std::shared_ptr<IGreeter> greeter;
  ASSERT_TRUE(ReflectionHelper::TryResolve("Qalvi.Core.Tests.Greeter", greeter));
  EXPECT_EQ(greeter->Greet(), "hello world");
  ASSERT_TRUE(ReflectionHelper::TryResolve("Qalvi.Core.Tests.NamedGreeter", greeter, std::string("Ada")));
  EXPECT_EQ(greeter->Greet(), "hello Ada");
}

TEST(ReflectionHelper, TryResolveFailuresLogAtDebugLevelAndAnswerFalseWithNoInstance) {
  testing::QLogCapture capture;
  const struct {
    std::string name;
    bool wrongArguments;
    bool expectLog;
  } cases[] = {
      {"Qalvi.Core.Tests.FailingGreeter", false, true},
      {"Qalvi.Core.Tests.NamedGreeter", true, true},
      {"Qalvi.Core.Tests.Nobody", false, false},
  };
  for (const auto& c : cases) {
    const std::size_t before = capture.Records().size();
    std::shared_ptr<IGreeter> greeter = std::make_shared<Greeter>();
    const bool resolved = c.wrongArguments ? ReflectionHelper::TryResolve(c.name, greeter, 42)
                                           : ReflectionHelper::TryResolve(c.name, greeter);
    EXPECT_FALSE(resolved) << c.name;
    EXPECT_EQ(greeter, nullptr) << c.name;
    const auto records = capture.Records();
    ASSERT_EQ(records.size() - before, c.expectLog ? 1u : 0u) << c.name;
    if (!c.expectLog) continue;
    EXPECT_EQ(records.back().level, QLogger::LogLevel::Debug);
    EXPECT_EQ(records.back().name, "Qalvi.Core.ReflectionTests.IGreeter");
    EXPECT_EQ(records.back().message, "Exception creating instance via ReflectionHelper.TryResolve():");
  }

  std::shared_ptr<Greeter> wrongView;
  EXPECT_FALSE(ReflectionHelper::TryResolve("Qalvi.Core.Tests.FailingGreeter", wrongView));
}

}  // namespace
}  // namespace Qalvi::Core::ReflectionTests
