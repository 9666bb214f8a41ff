#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Console.h"
#include "Engine/Java/AndroidJavaObject.h"
#include "Engine/Java/JavaInstance.h"
#include "Sdk/Ads/Native/WeakReferenceMap.h"

namespace Qalvi::QADE {
namespace {

NativeHandle HandleWithHash(std::int32_t hash) {
  auto instance = stavo::MakeJavaInstance("t.Ad");
  instance->Members().SetMethod("hashCode", [hash](const stavo::JavaArgs&) { return stavo::JavaValue(hash); });
  return NativeHandle(stavo::AndroidJavaObject::Wrap(std::move(instance)));
}

struct Wrapper {
  std::string name;
};

TEST(WeakReferenceMapTests, AMessageHashFindsTheLiveWrapperUntilItIsRemoved) {
  WeakReferenceMap<Wrapper> map;
  const NativeHandle handle = HandleWithHash(-17);
  const auto wrapper = std::make_shared<Wrapper>(Wrapper{"rewarded"});

  EXPECT_TRUE(map.Add(handle, wrapper));
  EXPECT_EQ(map.Get(*NativeHandle::CreateWithNativeMessage("-17")), wrapper);

  map.Remove(handle);
  EXPECT_EQ(map.Get(*NativeHandle::CreateWithNativeMessage("-17")), nullptr);
  EXPECT_FALSE(map.ContainsKey(handle));
}

TEST(WeakReferenceMapTests, AKeyWithoutAJavaObjectIsIgnored) {
  WeakReferenceMap<Wrapper> map;
  const auto wrapper = std::make_shared<Wrapper>();

  EXPECT_FALSE(map.Add(NativeHandle::Zero, wrapper));
  EXPECT_FALSE(map.Add(*NativeHandle::CreateWithNativeMessage("5"), wrapper));
  EXPECT_FALSE(map.ContainsKey(NativeHandle::Zero));
  EXPECT_FALSE(map.ContainsKey(*NativeHandle::CreateWithNativeMessage("5")));
}

TEST(WeakReferenceMapTests, ADeadEntryIsReplacedWhileALiveOneRefusesTheNewcomer) {
  stavo::ConsoleCapture console;
  WeakReferenceMap<Wrapper> map;
  const NativeHandle first = HandleWithHash(42);
  auto gone = std::make_shared<Wrapper>(Wrapper{"gone"});
  ASSERT_TRUE(map.Add(first, gone));
  gone.reset();

  EXPECT_TRUE(map.ContainsKey(first)) << "a collected object keeps its entry";
  EXPECT_EQ(map.Get(first), nullptr);

  const auto live = std::make_shared<Wrapper>(Wrapper{"live"});
  EXPECT_TRUE(map.Add(HandleWithHash(42), live));
  EXPECT_EQ(map.Get(first), live);
  EXPECT_TRUE(console.Texts().empty());

  const auto collider = std::make_shared<Wrapper>(Wrapper{"collider"});
  EXPECT_FALSE(map.Add(HandleWithHash(42), collider));
  EXPECT_EQ(map.Get(first), live);
  EXPECT_EQ(console.Texts(), std::vector<std::string>{"[] WeakReferenceMap: an object is already registered for "
                                                      "hash 42; the new object is not registered"});
}

}  // namespace
}  // namespace Qalvi::QADE
