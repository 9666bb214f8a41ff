/*
 * Checks a registry that makes objects from type names and finds static operations by type name,
 * operation name and signature. A registration ties a name to a type and the views it can be
 * created as; TryCreate then answers null, not an exception, when the name, view, arguments or
 * constructor fails. Each test fills a registry of its own, except the last, which reads the
 * process-wide one filled by the registrar above it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "Base/TypeRegistry.h"

namespace {

class Shape {
 public:
  virtual ~Shape() = default;
  virtual std::string Describe() const = 0;
};

class Square : public Shape {
 public:
  // Leaves the member defaults in place, so such a square describes itself as "plain square 1".
  Square() = default;
  Square(int side, std::string colour) : side_(side), colour_(std::move(colour)) {}
  std::string Describe() const override { return colour_ + " square " + std::to_string(side_); }

 private:
  int side_ = 1;
  std::string colour_ = "plain";
};

class Unrelated {
 public:
  virtual ~Unrelated() = default;
};

class Faulty : public Shape {
 public:
  // Always throws, so the type can be registered but never made.
  Faulty() { throw std::runtime_error("cannot be made"); }
  std::string Describe() const override { return {}; }
};

TEST(TypeRegistry, CreatesARegisteredTypeAsItselfOrAsAView) {
  sys::TypeRegistry registry;
  // The extra parentheses keep the macro from splitting its argument at the comma between the
  // template arguments.
  ASSERT_TRUE((registry.RegisterType<Square, Shape>("Test.Square")));

  ASSERT_TRUE(registry.HasType("Test.Square"));
  const auto shape = registry.TryCreate<Shape>("Test.Square");
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->Describe(), "plain square 1");
  // A type can be created as itself without being listed among its views.
  EXPECT_NE(registry.TryCreate<Square>("Test.Square"), nullptr);
}

TEST(TypeRegistry, UsesTheConstructorOnlyWhenTheArgumentsFitExactly) {
  sys::TypeRegistry registry;
  // Naming the parameters replaces creation without arguments: Square has a default constructor,
  // yet the last check in this test gets null.
  registry.RegisterType<Square, Shape>("Test.Square", sys::ConstructorParameters<int, std::string>{});

  // The text is spelled as std::string so that its type matches the constructor parameter exactly.
  const sys::Object fitting[] = {4, std::string("red")};
  const auto made = registry.TryCreate<Shape>("Test.Square", fitting);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Describe(), "red square 4");

  // The text "4" is not converted to the number 4.
  const sys::Object wrongType[] = {std::string("4"), std::string("red")};
  const sys::Object tooFew[] = {4};
  EXPECT_EQ(registry.TryCreate<Shape>("Test.Square", wrongType), nullptr);
  EXPECT_EQ(registry.TryCreate<Shape>("Test.Square", tooFew), nullptr);
  EXPECT_EQ(registry.TryCreate<Shape>("Test.Square"), nullptr);
}

TEST(TypeRegistry, AnswersNoneForEveryFailure) {
  sys::TypeRegistry registry;
  registry.RegisterType<Square, Shape>("Test.Square");
  registry.RegisterType<Faulty, Shape>("Test.Faulty");

  EXPECT_FALSE(registry.HasType("Test.Circle"));
  EXPECT_EQ(registry.TryCreate<Shape>("Test.Circle"), nullptr);
  EXPECT_EQ(registry.TryCreate<Unrelated>("Test.Square"), nullptr) << "not registered as that view";
  EXPECT_EQ(registry.TryCreate<Shape>("Test.Faulty"), nullptr) << "a throwing constructor gives no instance";
}

TEST(TypeRegistry, KeepsTheFirstRegistrationOfAName) {
  sys::TypeRegistry registry;
  EXPECT_TRUE((registry.RegisterType<Square, Shape>("Test.Shape")));
  EXPECT_FALSE((registry.RegisterType<Faulty, Shape>("Test.Shape")));
  // Faulty can never be made, so a non-null object shows that the name still stands for Square.
  EXPECT_NE(registry.TryCreate<Shape>("Test.Shape"), nullptr);
}

TEST(TypeRegistry, FindsStaticOperationsByNameAndSignature) {
  sys::TypeRegistry registry;
  std::string reported;
  registry.RegisterStaticOperation<bool()>("Test.Profiler", "get_IsEnabled", [] { return true; });
  registry.RegisterStaticOperation<void(const std::string&, std::uint64_t)>(
      "Test.Profiler", "Register",
      [&](const std::string& path, std::uint64_t size) { reported = path + ":" + std::to_string(size); });

  // The result is a callable that tests false when nothing matches, so it is checked before it is
  // called.
  const auto isEnabled = registry.FindStaticOperation<bool()>("Test.Profiler", "get_IsEnabled");
  ASSERT_TRUE(isEnabled);
  EXPECT_TRUE(isEnabled());
  registry.FindStaticOperation<void(const std::string&, std::uint64_t)>("Test.Profiler", "Register")("a.txt", 12);
  EXPECT_EQ(reported, "a.txt:12");

  // A bool would convert to int, but the signature has to be the same, not merely convertible.
  EXPECT_FALSE(registry.FindStaticOperation<int()>("Test.Profiler", "get_IsEnabled")) << "another signature";
  EXPECT_FALSE(registry.FindStaticOperation<bool()>("Test.Profiler", "get_IsDisabled"));
  EXPECT_FALSE(registry.FindStaticOperation<bool()>("Test.Other", "get_IsEnabled"));
  // The same type, operation and signature are already taken, so the second registration is
  // refused.
  EXPECT_FALSE(registry.RegisterStaticOperation<bool()>("Test.Profiler", "get_IsEnabled", [] { return false; }));
}

TEST(TypeRegistry, UnregisterForgetsTheTypeAndItsOperations) {
  sys::TypeRegistry registry;
  registry.RegisterType<Square, Shape>("Test.Square");
  registry.RegisterStaticOperation<int()>("Test.Square", "Sides", [] { return 4; });

  // One call removes the type and the operations registered under its name, and answers whether
  // there was anything to remove. That is why the repeated call below gives false.
  EXPECT_TRUE(registry.Unregister("Test.Square"));
  EXPECT_FALSE(registry.HasType("Test.Square"));
  EXPECT_FALSE(registry.FindStaticOperation<int()>("Test.Square", "Sides"));
  EXPECT_FALSE(registry.Unregister("Test.Square"));
  EXPECT_TRUE((registry.RegisterType<Square, Shape>("Test.Square"))) << "the name is free again";
}

// The registration happens while this object is constructed, so nothing has to call it. The name
// differs from those used above because this registry is shared by the whole process.
const sys::TypeRegistrar kRegistration([](sys::TypeRegistry& registry) {
  registry.RegisterType<Square, Shape>("Test.Registrar.Square");
});

TEST(TypeRegistry, RegistrarsFillTheProcessRegistryDuringStaticInitialisation) {
  EXPECT_NE(sys::TypeRegistry::Process().TryCreate<Shape>("Test.Registrar.Square"), nullptr);
}

}  // namespace
