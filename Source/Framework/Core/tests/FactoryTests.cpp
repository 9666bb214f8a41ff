/*
 * Checks a keyed factory and a singleton factory that fills itself from an initializer. A factory
 * has to be initialized before it stores anything, and the flag given to Init decides whether the
 * first or the last value for a key wins. SingletonFactory takes its instances from the
 * initializer during Init, files each under its own singleton key, and follows the same rule for
 * repeated keys.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Base/Exception.h"
#include "Source/Framework/Core/Factories/AbstractFactory.h"
#include "Source/Framework/Core/Factories/SingletonFactory.h"

namespace TovelGames::Framework::Core {
namespace {

class NumberFactory : public AbstractFactory<std::string, int> {};

TEST(AbstractFactory, BeforeInitItHoldsNothing) {
  NumberFactory factory;
  // Adding before Init is ignored without an error, so the value is lost and not kept for later.
  // Remove and Destroy are harmless in this state too.
  factory.Add("a", 1);
  EXPECT_FALSE(factory.IsInitialized());
  EXPECT_EQ(factory.Get("a"), std::nullopt);
  EXPECT_FALSE(factory.Contains("a"));
  EXPECT_EQ(factory.Count(), 0u);
  factory.Remove("a");
  EXPECT_TRUE(factory.Destroy());
}

TEST(AbstractFactory, PreventValueOverrideKeepsTheFirstValueOtherwiseTheLastWins) {
  struct Case {
    bool preventValueOverride;
    int expected;
  };
  // With the flag set, the second Add is dropped and 1 stays; without it, 2 replaces 1. Either way
  // the key counts once.
  for (const Case c : {Case{true, 1}, Case{false, 2}}) {
    NumberFactory factory;
    factory.Init(c.preventValueOverride);
    factory.Add("a", 1);
    factory.Add("a", 2);
    EXPECT_EQ(factory.Get("a"), c.expected);
    EXPECT_EQ(factory.Count(), 1u);
  }
}

TEST(AbstractFactory, RemoveAndASecondInitEmptyIt) {
  NumberFactory factory;
  factory.Init(false);
  factory.Add("a", 1);
  factory.Add("b", 2);
  factory.Remove("a");
  EXPECT_FALSE(factory.Contains("a"));
  EXPECT_TRUE(factory.Contains("b"));
  EXPECT_EQ(factory.Get("missing"), std::nullopt);
  // Init on a filled factory starts over: "b" was still there and is gone now.
  factory.Init(true);
  EXPECT_TRUE(factory.IsInitialized());
  EXPECT_EQ(factory.Count(), 0u);
}

class Named : public ISingletonInstance {
 public:
  Named(std::string key, int id) : key_(std::move(key)), id_(id) {}
  std::string GetSingletonKey() const override { return key_; }
  int id() const { return id_; }

 private:
  std::string key_;
  int id_;
};

class ListInitializer : public IFactoryInitializer<ISingletonInstance> {
 public:
  explicit ListInitializer(std::vector<std::shared_ptr<ISingletonInstance>> data) : data_(std::move(data)) {}
  void Init() override {}
  // Returns a copy of the list, which shares the same instances, so one initializer can fill
  // several factories.
  std::vector<std::shared_ptr<ISingletonInstance>> GetAllData() override { return data_; }

 private:
  std::vector<std::shared_ptr<ISingletonInstance>> data_;
};

// Answers -1 for a missing key, which no instance here uses as its id. The cast relies on these
// tests putting only Named objects into the factory.
int IdOf(const SingletonFactory& factory, const std::string& key) {
  const auto found = factory.Get(key);
  return found ? static_cast<const Named&>(**found).id() : -1;
}

TEST(SingletonFactory, InitAddsTheInitializersInstancesInListOrder) {
  // The null entry is skipped and "audio" occurs twice, so four list entries give two keys.
  auto initializer = std::make_shared<ListInitializer>(std::vector<std::shared_ptr<ISingletonInstance>>{
      std::make_shared<Named>("audio", 1), nullptr, std::make_shared<Named>("audio", 2),
      std::make_shared<Named>("store", 3)});
  SingletonFactory keepFirst(initializer);
  keepFirst.Init(true);
  EXPECT_EQ(keepFirst.Count(), 2u);
  EXPECT_EQ(IdOf(keepFirst, "audio"), 1);
  EXPECT_EQ(IdOf(keepFirst, "store"), 3);

  SingletonFactory keepLast(initializer);
  // Without the override guard the later "audio" replaces the earlier one, so its id is 2.
  keepLast.Init(false);
  EXPECT_EQ(IdOf(keepLast, "audio"), 2);
}

TEST(SingletonFactory, NeedsAnInitializer) {
  // The missing initializer is refused by the constructor, before Init could need it.
  EXPECT_THROW(SingletonFactory(nullptr), sys::ArgumentNullException);
}

}  // namespace
}  // namespace TovelGames::Framework::Core
