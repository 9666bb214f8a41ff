#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Base/Exception.h"
#include "Base/OrderedMap.h"
#include "Sdk/Core/QLogger/PrintUtil.h"

namespace Qalvi::Core::QLogger {
namespace {

struct Faulty {
  std::string ToString() const { throw sys::InvalidOperationException("no text"); }
};

TEST(PrintUtil, TextFormsOfArguments) {
  sys::OrderedMap<std::string, int> ordered;
  ordered.Add("b", 2);
  ordered.Add("a", 1);
  const std::map<std::string, std::vector<int>> nested{{"k", {1, 2}}};

  EXPECT_EQ(PrintUtil::ConvertToString(sys::Object()), "(null)");
  EXPECT_EQ(PrintUtil::ConvertToString(std::string("text")), "text") << "never a list of characters";
  EXPECT_EQ(PrintUtil::ConvertToString(std::vector<int>{1, 2}), "[ { 1 } { 2 } ]");
  EXPECT_EQ(PrintUtil::ConvertToString(std::vector<int>{}), "[ ]");
  EXPECT_EQ(PrintUtil::ConvertToString(std::map<std::string, int>{}), "[  ]");
  EXPECT_EQ(PrintUtil::ConvertToString(std::map<std::string, int>{{"a", 1}, {"b", 2}}), "[ { a=1 }, { b=2 } ]");
  EXPECT_EQ(PrintUtil::ConvertToString(ordered), "[ { b=2 }, { a=1 } ]") << "in the dictionary's own order";
  EXPECT_EQ(PrintUtil::ConvertToString(nested), "[ { k=[ { 1 } { 2 } ] } ]");
  EXPECT_EQ(PrintUtil::ConvertToString(std::vector<sys::Object>{sys::Object(), 3}), "[ { (null) } { 3 } ]");
  EXPECT_EQ(PrintUtil::ConvertToString(Faulty{}), "(exceptionThrown)");
  EXPECT_EQ(PrintUtil::ConvertToString(std::vector<Faulty>(1)), "[ { (exceptionThrown) } ]");
  EXPECT_EQ(PrintUtil::ConvertToString(true), "True");
  EXPECT_EQ(PrintUtil::ConvertToString(static_cast<const char*>(nullptr)), "(null)");
}

TEST(PrintUtil, ArgumentsKeepCollectionsAndExceptionsForTheRecord) {
  std::vector<int> values{1, 2};
  const sys::Object collection = LogArgument(values);
  values.push_back(3);
  EXPECT_EQ(PrintUtil::ConvertToString(collection), "[ { 1 } { 2 } ]") << "a copy taken when the call was made";

  const sys::Object exception = LogArgument(sys::ArgumentException("bad"));
  ASSERT_TRUE(exception.IsException());
  EXPECT_EQ(PrintUtil::ConvertToString(exception).rfind("System.ArgumentException: bad", 0), 0u);

  EXPECT_TRUE(LogArgument([] { return std::string("later"); }).Is<LazyArgument>());
  EXPECT_TRUE(LogArgument(nullptr).IsNull());
  EXPECT_TRUE(LogArgument("text").Is<std::string>());
}

}  // namespace
}  // namespace Qalvi::Core::QLogger
