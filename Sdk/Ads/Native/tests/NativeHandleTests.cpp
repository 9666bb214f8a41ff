/*
 * Checks how a handle gets its hash code and when two handles count as the same. A handle made
 * from a Java object carries the object and its hash, while one made from message text carries
 * only the hash, so the two can be matched by hash alone.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "Engine/Java/JavaRegistry.h"
#include "Sdk/Ads/Native/NativeHandle.h"

namespace Qalvi::QADE {
namespace {

stavo::AndroidJavaObject ObjectWithHash(std::int32_t hash) {
  auto instance = stavo::MakeJavaInstance("t.Ad");
  instance->Members().SetMethod("hashCode", [hash](const stavo::JavaArgs&) { return stavo::JavaValue(hash); });
  return stavo::AndroidJavaObject::Wrap(std::move(instance));
}

TEST(NativeHandleTests, MessageHashTextsGiveAHashOrNoHandle) {
  struct Case {
    std::optional<std::string> text;
    std::optional<std::int32_t> hash;
  };
  // Absent text gives hash 0, but empty text gives no handle. Leading spaces and trailing letters
  // are refused, and so is 2147483648, one past the 32-bit maximum.
  const Case cases[] = {
      {"-17", -17},  {std::nullopt, 0},           {"", std::nullopt},    {"12a", std::nullopt},
      {" 5", std::nullopt}, {"2147483647", 2147483647}, {"2147483648", std::nullopt},
  };
  for (const auto& [text, hash] : cases) {
    const auto handle = NativeHandle::CreateWithNativeMessage(text);
    ASSERT_EQ(handle.has_value(), hash.has_value()) << text.value_or("<absent>");
    if (!handle) continue;
    EXPECT_EQ(handle->GetHashCode(), *hash);
    EXPECT_FALSE(handle->HasObject());
  }
}

TEST(NativeHandleTests, EqualsGoesByHashWhileEqualityOperatorsGoByObject) {
  const NativeHandle first(ObjectWithHash(1234));
  const NativeHandle second(ObjectWithHash(1234));
  const auto fromMessage = *NativeHandle::CreateWithNativeMessage("1234");

  EXPECT_TRUE(first.Equals(second));
  EXPECT_FALSE(first == second);
  EXPECT_TRUE(first.Equals(fromMessage));
  // Equal because neither side holds an object, even though the hash is 1234.
  EXPECT_TRUE(fromMessage == NativeHandle::Zero);
  EXPECT_TRUE(first != NativeHandle::Zero);
  const NativeHandle copy = first;
  EXPECT_TRUE(copy == first);

  // Hashing and comparing by hash lets a handle from a message find the entry of a real object.
  const std::unordered_set<NativeHandle, std::hash<NativeHandle>, NativeHandle::EqualByHash> map{first};
  EXPECT_EQ(map.count(fromMessage), 1U);
}

TEST(NativeHandleTests, AnAbsentObjectIsZeroAndCopiesShareOneJavaReference) {
  // The registry is shared, so counts are taken relative to this one. The inner block releases the
  // handles before the last check.
  const int before = stavo::JavaRegistry::Shared().LiveReferences();
  {
    const NativeHandle none{stavo::AndroidJavaObject()};
    EXPECT_EQ(none.GetHashCode(), 0);
    EXPECT_TRUE(none == NativeHandle::Zero);

    const NativeHandle handle(ObjectWithHash(9));
    const NativeHandle copy = handle;
    EXPECT_EQ(stavo::JavaRegistry::Shared().LiveReferences(), before + 1);
  }
  EXPECT_EQ(stavo::JavaRegistry::Shared().LiveReferences(), before);
}

}  // namespace
}  // namespace Qalvi::QADE
