#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <forward_list>
#include <list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "Base/Exception.h"
#include "PreconditionFailures.h"
#include "Sdk/Core/Collections/CollectionsUtil.h"

namespace {

namespace Collections = Qalvi::Core::Util::CollectionsUtil;
using Qalvi::Core::testing::PreconditionFailures;
using Qalvi::Core::Util::LooseList;
using Qalvi::Core::Util::LooseMap;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(CollectionsSafeForEach, SkipsNoneAndWhatDoesNotConvert) {
  LooseMap map;
  map.Add("a", sys::Object(1));
  map.Add("none", sys::Object());
  map.Add("bad", sys::Object("x"));
  map.Add("b", sys::Object("2"));
  std::vector<std::string> seen;
  Collections::SafeForEach<int>(
      map, [&seen](const std::string& key, const int& value) { seen.push_back(key + "=" + std::to_string(value)); });
  EXPECT_THAT(seen, ElementsAre("a=1", "b=2"));

  std::vector<int> elements;
  Collections::SafeForEach<int>(LooseList{sys::Object(3), sys::Object(), sys::Object("4")},
                                [&elements](const int& value) { elements.push_back(value); });
  EXPECT_THAT(elements, ElementsAre(3, 4));

  const std::vector<std::shared_ptr<int>> pointers = {std::make_shared<int>(5), nullptr};
  int count = 0;
  Collections::SafeForEach(pointers, [&count](const std::shared_ptr<int>&) { ++count; });
  EXPECT_EQ(count, 1);
}

TEST(CollectionsSafeForEach, ActionErrorsReachTheCallerAndAMissingActionIsLogged) {
  LooseMap map;
  map.Add("a", sys::Object(1));
  map.Add("b", sys::Object(2));
  int calls = 0;
  EXPECT_THROW(Collections::SafeForEach<int>(map,
                                             [&calls](const std::string&, const int&) {
                                               ++calls;
                                               throw std::runtime_error("stop");
                                             }),
               std::runtime_error);
  EXPECT_EQ(calls, 1);

  PreconditionFailures failures;
  Collections::SafeForEach(map, std::function<void(const std::string&, const sys::Object&)>());
  EXPECT_EQ(failures.Texts().size(), 1u);
}

TEST(CollectionsSequences, CountsAndEmptiness) {
  const std::forward_list<int> unsized = {1, 2, 3};
  EXPECT_EQ(Collections::CountElements(unsized), 3u);
  EXPECT_EQ(Collections::CountElements(static_cast<const std::vector<int>*>(nullptr)), 0u);
  EXPECT_TRUE(Collections::IsEmpty(static_cast<const std::vector<int>*>(nullptr)));
  EXPECT_TRUE(Collections::IsEmpty(std::forward_list<int>()));
  EXPECT_FALSE(Collections::IsEmpty(unsized));
  EXPECT_THAT(Collections::ToArrayNoLinq(unsized), ElementsAre(1, 2, 3));
  EXPECT_THAT(Collections::ToArrayNoLinq(std::vector<int>()), IsEmpty());
  EXPECT_THROW(Collections::ToArrayNoLinq(static_cast<const std::vector<int>*>(nullptr)), sys::ArgumentNullException);
}

TEST(CollectionsSequences, Ranges) {
  const std::list<int> sequence = {0, 1, 2, 3};
  EXPECT_THAT(Collections::GetRange(sequence, 1, 2), ElementsAre(1, 2));
  EXPECT_THAT(Collections::GetRange(sequence, 3, 5), ElementsAre(3));
  const std::vector<int> list = {0, 1, 2, 3};
  EXPECT_THAT(Collections::GetRange(list, 1, 3), ElementsAre(1, 2, 3));
  EXPECT_THROW(Collections::GetRange(list, 3, 5), sys::ArgumentException);
  EXPECT_THROW(Collections::GetRange(list, -1, 1), sys::ArgumentOutOfRangeException);
}

TEST(CollectionsSequences, MinKeepsTheEarlierOfEqualElements) {
  const auto three = std::make_shared<int>(3), firstOne = std::make_shared<int>(1),
             secondOne = std::make_shared<int>(1);
  const std::vector<std::shared_ptr<int>> values = {three, firstOne, secondOne};
  const auto byValue = [](const std::shared_ptr<int>& a, const std::shared_ptr<int>& b) { return *a - *b; };
  EXPECT_EQ(Collections::MinNoLinq(values, byValue).Value(), firstOne);
  EXPECT_TRUE(Collections::MinNoLinq(std::vector<int>(), [](int a, int b) { return a - b; }).IsEmpty());
  EXPECT_THROW(
      Collections::MinNoLinq(values, std::function<int(const std::shared_ptr<int>&, const std::shared_ptr<int>&)>()),
      sys::ArgumentNullException);
}

TEST(CollectionsSequences, MapsAndEquality) {
  sys::OrderedMap<std::string, int> source;
  source.Add("b", 2);
  source.Add("a", 1);
  const auto doubled = Collections::MapValues(source, [](int value) { return value * 2.5; });
  EXPECT_EQ(doubled.begin()->first, "b");
  EXPECT_EQ(*doubled.Find("a"), 2.5);
  const std::unordered_map<std::string, int> unordered = {{"x", 1}};
  EXPECT_EQ(Collections::MapValues(unordered, [](int v) { return std::to_string(v); }).at("x"), "1");

  const std::map<std::string, int> empty, other = {{"a", 1}};
  EXPECT_TRUE(Collections::SameContents(empty, empty));
  const std::map<std::string, int>* missing = nullptr;
  EXPECT_TRUE(Collections::SameContents(missing, missing));
  EXPECT_FALSE(Collections::SameContents(missing, &empty));
  EXPECT_FALSE(Collections::SameContents(other, std::map<std::string, int>{{"a", 2}}));
  EXPECT_FALSE(Collections::SameContents(other, std::map<std::string, int>{{"b", 1}}));

  EXPECT_TRUE(Collections::SequenceEqual(std::vector<int>{1, 2}, std::list<int>{1, 2}));
  EXPECT_FALSE(Collections::SequenceEqual(std::vector<int>{1, 2}, std::list<int>{1}));
  EXPECT_FALSE(Collections::SequenceEqual(std::vector<int>{1}, std::list<int>{1, 2}));
  EXPECT_THAT(Collections::ToArrayNoLinq(Collections::Yield(std::string("one"))), ElementsAre("one"));
}

}  // namespace
