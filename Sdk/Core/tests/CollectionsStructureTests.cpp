#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Sdk/Core/Collections/CollectionsUtil.h"

namespace {

namespace Collections = Qalvi::Core::Util::CollectionsUtil;
using Qalvi::Core::Util::LooseList;
using Qalvi::Core::Util::LooseListPtr;
using Qalvi::Core::Util::LooseMap;
using Qalvi::Core::Util::LooseMapPtr;

TEST(CollectionsStructure, TextForLogs) {
  LooseMap map;
  map.Add("a", sys::Object(1));
  map.Add("b", sys::Object(std::make_shared<LooseList>(LooseList{sys::Object("x"), sys::Object()})));
  auto nested = std::make_shared<LooseMap>();
  nested->Add("c", sys::Object(0.5));
  map.Add("n", sys::Object(nested));
  EXPECT_EQ(Collections::GetContentsAsString(map), "{ a = 1, b = [ x, null ], n = { c = 0.5 } }");
  EXPECT_EQ(Collections::GetCollectionAsString(std::vector<std::string>{"p", "q"}), "[ p, q ]");
  EXPECT_EQ(Collections::GetContentsAsString(std::map<std::string, bool>{{"k", true}}), "{ k = True }");

  std::string builder = "prefix ";
  Collections::GetCollectionAsString(builder, std::vector<int>{1});
  EXPECT_EQ(builder, "prefix [ 1 ]");
}

TEST(CollectionsStructure, CloneCopiesNestedStructuresAndSharesTheRest) {
  struct Shared {
    int value;
  };
  const auto inner = std::make_shared<LooseMap>();
  inner->Add("deep", sys::Object(std::make_shared<LooseList>(LooseList{sys::Object(1)})));
  const sys::Object other(Shared{4});
  LooseMap map;
  map.Add("inner", sys::Object(inner));
  map.Add("other", other);
  map.Add("none", sys::Object());

  const LooseMapPtr clone = Collections::CloneDictionary(map);
  ASSERT_EQ(clone->Size(), 3u);
  const LooseMapPtr clonedInner = *clone->Find("inner")->As<LooseMapPtr>();
  EXPECT_NE(clonedInner, inner);
  EXPECT_NE(*clonedInner->Find("deep")->As<LooseListPtr>(), *inner->Find("deep")->As<LooseListPtr>());
  EXPECT_EQ(clone->Find("other")->As<Shared>(), other.As<Shared>());  // the same value, not a copy
  EXPECT_TRUE(clone->Find("none")->IsNull());

  inner->Add("later", sys::Object(2));
  EXPECT_EQ(clonedInner->Find("later"), nullptr);

  const auto readOnly = Collections::AsReadOnly(std::make_shared<LooseMap>(map));
  EXPECT_EQ(readOnly->Size(), 3u);
}

}  // namespace
