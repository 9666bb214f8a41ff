/*
 * Writes one document holding texts, doubles, integer limits, a float, a flag and a null, then
 * reads it back in the same order and compares. Both the compact and the indented layout are run
 * through the same checks. The reading half depends on the writing order, so a member added to one
 * half needs its counterpart at the same place in the other.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "Sdk/Core/JsonUtil/JsonReader.h"
#include "Sdk/Core/JsonUtil/JsonWriter.h"

namespace {

using Qalvi::Core::JsonUtil::JsonReader;
using Qalvi::Core::JsonUtil::JsonWriter;

TEST(JsonRoundTrip, WhatTheWriterWritesTheReaderReadsBack) {
  // The samples cover the empty string, characters with short escapes, other control characters,
  // and UTF-8 sequences of two, three and four bytes.
  const std::string texts[] = {"", "plain", "quote\" backslash\\ slash/", "\b\f\n\r\t\x01\x1F\x7F",
                               "\xC2\x85\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"};
  // Among these are the lowest finite double and 5e-324, the smallest positive one, where scaling
  // by a power of ten could overflow or vanish.
  const double doubles[] = {0.0, -0.5, 0.1, 1e300, -1.7976931348623157e308, 5e-324, 123456.789};
  for (const bool pretty : {false, true}) {
    std::string json;
    JsonWriter writer(json, pretty);
    writer.ObjectBegin();
    writer.ObjectKey("texts");
    writer.ArrayBegin();
    for (const std::string& text : texts) writer.Write(text);
    writer.ArrayEnd();
    writer.ObjectKey("doubles");
    writer.ArrayBegin();
    for (const double value : doubles) writer.Write(value);
    writer.ArrayEnd();
    writer.Put("int", std::numeric_limits<std::int32_t>::min());
    writer.Put("long", std::numeric_limits<std::int64_t>::max());
    writer.Put("single", 0.1f);
    writer.Put("flag", false);
    writer.PutNull("nothing");
    writer.ObjectEnd();

    JsonReader reader(json);
    ASSERT_TRUE(reader.ReadObjectStart()) << json;
    ASSERT_TRUE(reader.ReadKey() == std::string_view("texts"));
    ASSERT_TRUE(reader.ReadArrayStart());
    ASSERT_TRUE(reader.ReadArrayInitial());
    for (const std::string& text : texts) {
      const auto read = reader.ReadString();
      ASSERT_TRUE(read);
      EXPECT_EQ(read->ToString(), text);
      EXPECT_TRUE(*read == text);
      // The result is not needed, since the loop knows the count. The call after the last element
      // consumes the closing bracket, which lets the next ReadKey succeed.
      reader.ReadArrayNext();
    }
    ASSERT_TRUE(reader.ReadKey() == std::string_view("doubles"));
    ASSERT_TRUE(reader.ReadArrayStart());
    ASSERT_TRUE(reader.ReadArrayInitial());
    for (const double value : doubles) {
      EXPECT_DOUBLE_EQ(*reader.ReadDouble(), value) << json;  // the reader's own arithmetic, not correctly rounded
      reader.ReadArrayNext();
    }
    ASSERT_TRUE(reader.ReadKey() == std::string_view("int"));
    EXPECT_EQ(reader.ReadInt(), std::numeric_limits<std::int32_t>::min());
    ASSERT_TRUE(reader.ReadKey() == std::string_view("long"));
    EXPECT_EQ(reader.ReadLong(), std::numeric_limits<std::int64_t>::max());
    ASSERT_TRUE(reader.ReadKey() == std::string_view("single"));
    EXPECT_EQ(reader.ReadFloat(), 0.1f);
    ASSERT_TRUE(reader.ReadKey() == std::string_view("flag"));
    EXPECT_EQ(reader.ReadBool(), false);
    ASSERT_TRUE(reader.ReadKey() == std::string_view("nothing"));
    reader.ReadNull();
    // An empty key means that the closing brace was reached, so the object held nothing beyond
    // what was read.
    EXPECT_EQ(reader.ReadKey(), std::nullopt);
  }
}

}  // namespace
