/*
 * Writes packages to bytes, reads them back and feeds the reader damaged input. A package is a
 * version, a data block holding the texts, and bundles of keyed strings that point into the block
 * by offset. Failures come in two kinds: a wrong version or an inconsistent package is returned as
 * a result, while numbers that cannot be decoded and a stream that ends early raise exceptions. A
 * package passed in as merge target has to stay as it was after a refusal or a cut stream.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "Base/Exception.h"
#include "Engine/Testing/FileContents.h"
#include "Engine/Testing/TemporaryFolder.h"
#include "Sdk/Core/FileSystem/IOExceptions.h"
#include "Sdk/Localization/Serialization/StringBinarySerializer.h"
#include "Sdk/Localization/Testing/LocPackageBuilder.h"
#include "Sdk/Localization/tests/LocalizationTestSupport.h"
#include "Sdk/Localization/tests/TestBytes.h"

namespace Qalvi::Content::QLocalization {
namespace {

using Core::Util::DeserializationError;
using Testing::Bytes;
using Testing::LocPackageBuilder;
using Testing::Read;
using Testing::Word;

// Covers the optional fields filled, empty and absent. "apple" has a variation without a text,
// "empty arrays" has slot words and parameters that are present but hold nothing, and "coins" sets
// nothing but a text outside ASCII. Main ends up with 3 strings, a number that a later test relies
// on.
LocPackageBuilder SampleBuilder() {
  LocPackageBuilder builder;
  sys::OrderedMap<std::string, std::int32_t> named;
  named.Set("count", 0);
  named.Set("name", 1);
  builder
      .Add("Main", "apple",
           {.text = "apple",
            .attributes = Word{.gender = Gender::Neuter},
            .variations = std::vector<Testing::VariationSpec>{{{{Word{.plural = Plural::Plural}}}, "apples"},
                                                              {{{Word{.plural = Plural::Few}}}, std::nullopt}}})
      .Add("Main", "greeting",
           {.text = "Hello {0}, {1}!",
            .replacementAttributes = std::vector<LocStringAttributes>{Word{.grammaticalCase = Case::Dative}, Word{}},
            .namedParameters = named})
      .Add("Main", "empty arrays",
           {.text = "",
            .replacementAttributes = std::vector<LocStringAttributes>{},
            .variations = std::vector<Testing::VariationSpec>{{std::vector<LocStringAttributes>{}, "bare"}},
            .namedParameters = sys::OrderedMap<std::string, std::int32_t>{}})
      .Add("Shop", "coins", {.text = "M\xC3\xBCnzen"});
  return builder;
}

void ExpectSameRecords(const LocString& read, const LocString& built, bool emptyArraysComeBackAbsent) {
  EXPECT_EQ(read.Value, built.Value);
  EXPECT_EQ(read.Attributes, built.Attributes);
  const auto expected = [&](const auto& array) {
    // An empty array does not survive the round trip as such: it reads back like an absent one, so
    // the built empty array is expected as nullopt.
    return emptyArraysComeBackAbsent && array && array->empty() ? std::nullopt : array;
  };
  EXPECT_EQ(read.ReplacementAttributes, expected(built.ReplacementAttributes));
  // These have to be ASSERTs, because the lines below dereference the optional and index by the
  // built size. They end this helper, not the calling test.
  ASSERT_EQ(read.Variations.has_value(), built.Variations.has_value());
  if (built.Variations) {
    ASSERT_EQ(read.Variations->size(), built.Variations->size());
    for (std::size_t i = 0; i < built.Variations->size(); ++i) {
      EXPECT_EQ((*read.Variations)[i].Attributes, expected((*built.Variations)[i].Attributes));
      EXPECT_EQ((*read.Variations)[i].StringValue, (*built.Variations)[i].StringValue);
    }
  }
  ASSERT_EQ(read.NamedParameters.has_value(), built.NamedParameters && !built.NamedParameters->Empty());
  if (read.NamedParameters) {
    EXPECT_EQ(std::vector(read.NamedParameters->begin(), read.NamedParameters->end()),
              std::vector(built.NamedParameters->begin(), built.NamedParameters->end()));
  }
}

TEST(StringBinarySerializer, PackageRoundTripsThroughAFileWithEmptyArraysReadBackAbsent) {
  const LocPackageBuilder builder = SampleBuilder();
  const LocPackage built = builder.Build();
  stavo::testing::TemporaryFolder folder;
  {
    // The inner scope closes the file, and so flushes it, before the reader opens it. Binary mode
    // keeps bytes that look like line ends unchanged on Windows.
    std::ofstream file(folder / "Main", std::ios::binary);
    StringBinarySerializer().Serialize(built, "de_DE", file, ExportVariant::Basic);
  }
  std::ifstream file(folder / "Main", std::ios::binary);
  const DeserializeResult read = StringBinarySerializer().Deserialize(&file, "Main", nullptr, ExportVariant::Basic);
  ASSERT_TRUE(read.IsSuccessful()) << read.ToString();
  const LocPackage& package = *read.SuccessValue();

  EXPECT_EQ(package.StringData, built.StringData);
  ASSERT_EQ(package.Bundles.Size(), 2u);
  EXPECT_EQ(package.Bundles.begin()->first, "Main");
  for (const auto& [bundleName, builtBundle] : built.Bundles) {
    const LocBundle* bundle = package.Bundles.Find(bundleName);
    ASSERT_NE(bundle, nullptr) << bundleName;
    ASSERT_EQ(bundle->Strings.Size(), builtBundle.Strings.Size());
    // Walks both string lists side by side, so the order is compared along with the contents; the
    // size check above keeps the iterator in range.
    auto readString = bundle->Strings.begin();
    for (const auto& [key, builtString] : builtBundle.Strings) {
      SCOPED_TRACE(key);
      EXPECT_EQ(readString->first, key);
      ExpectSameRecords(readString->second, builtString, true);
      ++readString;
    }
  }
  const LocString& apple = *package.Bundles.Find("Main")->Strings.Find("apple");
  // A value is an offset into the data block, so the text has to be looked up through the package
  // that holds the block.
  EXPECT_EQ(package.GetString((*apple.Variations)[0].StringValue), "apples");
  EXPECT_EQ(package.GetString(package.Bundles.Find("Shop")->Strings.Find("coins")->Value), "M\xC3\xBCnzen");
  EXPECT_FALSE(package.Bundles.Find("Main")->Strings.Find("empty arrays")->ReplacementAttributes.has_value());
}

TEST(StringBinarySerializer, PackageWithoutDataBlockIsWrittenWithDataLengthZero) {
  LocPackage package;
  package.Bundles.Set("Main", LocBundle{});
  std::ostringstream bytes;
  StringBinarySerializer().Serialize(package, "en_US", bytes, ExportVariant::Basic);
  // With no texts, the length 0 is followed directly by the bundles: one named Main, with 0
  // strings.
  EXPECT_EQ(bytes.str(), Bytes("01 00 01 04 4D 61 69 6E 00"));
  const DeserializeResult read = Read(bytes.str());
  ASSERT_TRUE(read.IsSuccessful());
  EXPECT_TRUE(read.SuccessValue()->Bundles.Contains("Main"));
}

TEST(StringBinarySerializer, RefusesAMissingStreamAndAnotherVersionAsResults) {
  const DeserializeResult missing =
      StringBinarySerializer().Deserialize(nullptr, std::nullopt, nullptr, ExportVariant::Basic);
  ASSERT_FALSE(missing.IsSuccessful());
  EXPECT_EQ(missing.ErrorInfo()->Message(), "StringBinarySerializer.Deserialize: null inputStream");

  auto target = std::make_shared<LocPackage>(SampleBuilder().Build());
  const std::string bytes = SampleBuilder().Serialize();
  // Swaps the first byte, the version, and leaves the rest as built, so nothing but the version
  // can cause the refusal.
  const DeserializeResult wrongVersion = Read(Bytes("02") + bytes.substr(1), target);
  ASSERT_FALSE(wrongVersion.IsSuccessful());
  EXPECT_EQ(wrongVersion.ErrorValue(), DeserializationError::WrongVersion);
  EXPECT_EQ(wrongVersion.ErrorInfo()->Message(), "Expected locale version 1, found 2");
  EXPECT_EQ(target->Bundles.Find("Main")->Strings.Size(), 3u);
}

TEST(StringBinarySerializer, StreamCutInsideARecordRaisesAndLeavesTheMergeTargetAlone) {
  const std::string bytes = SampleBuilder().Serialize();
  LocPackageBuilder other;
  other.Add("Main", "pear", {.text = "pear"});
  auto target = std::make_shared<LocPackage>(other.Build());
  const auto blockBefore = target->StringData;
  // Every cut after the data block ends inside a record; every cut raises or refuses.
  for (std::size_t length = 1; length < bytes.size(); ++length) {
    SCOPED_TRACE(length);
    try {
      const DeserializeResult read = Read(bytes.substr(0, length), target);
      EXPECT_FALSE(read.IsSuccessful());
    } catch (const Core::Util::EndOfStreamException&) {
    }
    // Nothing may be merged until the whole package has been read, so both the block and the
    // string count still match the state before the call.
    EXPECT_EQ(target->StringData, blockBefore);
    EXPECT_EQ(target->Bundles.Find("Main")->Strings.Size(), 1u);
  }
}

TEST(StringBinarySerializer, MalformedRecordsFailAsInvalidFormatOrRaise) {
  // Version 1, a 4-byte block "ab\0" + "c" (its last text has no 0 byte), then the bundles.
  const std::string header = Bytes("01 04 61 62 00 63");
  const std::string mainBundle = Bytes("01 04 4D 61 69 6E");  // one bundle "Main"
  const std::string keyA = Bytes("01 61");
  // The last 0 byte of the block is at offset 2. Offset 2 is therefore an empty but terminated
  // text, while offset 3 points at the "c" that no 0 byte ends, and is refused.
  const struct {
    const char* why;
    std::string bytes;
  } invalid[] = {
      {"negative data length", Bytes("01 41 00")},
      {"negative bundle count", header + Bytes("41")},
      {"negative string count", header + mainBundle + Bytes("41")},
      {"offset past the last 0 byte", header + mainBundle + Bytes("01") + keyA + Bytes("03 00 00 00 00")},
      {"negative offset", header + mainBundle + Bytes("01") + keyA + Bytes("40 00 00 00 00")},
      {"variation offset outside the block", header + mainBundle + Bytes("01") + keyA + Bytes("00 00 00 01 00 80 01 00")},
  };
  for (const auto& c : invalid) {
    const DeserializeResult read = Read(c.bytes);
    ASSERT_FALSE(read.IsSuccessful()) << c.why;
    EXPECT_EQ(read.ErrorValue(), DeserializationError::InvalidFormat) << c.why;
  }
  // Negative array counts read as absent arrays.
  const DeserializeResult absent = Read(header + mainBundle + Bytes("01") + keyA + Bytes("00 00 41 41 41"));
  ASSERT_TRUE(absent.IsSuccessful()) << absent.ToString();
  EXPECT_FALSE(absent.SuccessValue()->Bundles.Find("Main")->Strings.Find("a")->Variations.has_value());
  // Only the strings the package keeps are judged: a bad offset replaced by a later string of its key is gone.
  const DeserializeResult replaced =
      Read(header + mainBundle + Bytes("02") + keyA + Bytes("03 00 00 00 00") + keyA + Bytes("02 00 00 00 00"));
  ASSERT_TRUE(replaced.IsSuccessful()) << replaced.ToString();
  // The later record of "a" wins with offset 2, which is valid; a check made while reading would
  // have failed on the earlier offset 3.
  EXPECT_EQ(replaced.SuccessValue()->Bundles.Find("Main")->Strings.Find("a")->Value, 2);

  // An integer beyond 32 bits overflows, and a length that runs past five bytes is malformed;
  // neither is turned into a result.
  EXPECT_THROW(Read(header + Bytes("80 80 80 80 10")), sys::OverflowException);
  EXPECT_THROW(Read(header + Bytes("01 80 80 80 80 80 01")), sys::FormatException);
  // Counts far beyond the stream reserve nothing they cannot fill: the stream simply ends.
  EXPECT_THROW(Read(header + Bytes("BF FF FF FF 07 01 61")), Core::Util::EndOfStreamException);
  EXPECT_THROW(Read(Bytes("01 BF FF FF FF 07 61")), Core::Util::EndOfStreamException);
}

TEST(StringBinarySerializer, AReadRaisedInsideAStringLeavesTheStreamJustAfterTheBytesItRead) {
  // One whole record of "a" comes first, so the error arises in the second string, after part of
  // the package has been read.
  const std::string strings = Bytes("01 04 61 62 00 63") + Bytes("01 04 4D 61 69 6E") + Bytes("02 01 61 00 00 00 00 00");
  const struct {
    std::string bytes;
    bool overflow;
  } cases[] = {
      {strings + Bytes("01 62 80 80 80 80 10 2A"), true},  // an offset beyond 32 bits
      {strings + Bytes("80 80 80 80 80 2A"), false},       // a key length of more than five bytes
  };
  for (const auto& c : cases) {
    std::istringstream stream(c.bytes);
    if (c.overflow) {
      EXPECT_THROW(StringBinarySerializer().Deserialize(&stream, std::nullopt, nullptr, ExportVariant::Basic),
                   sys::OverflowException);
    } else {
      EXPECT_THROW(StringBinarySerializer().Deserialize(&stream, std::nullopt, nullptr, ExportVariant::Basic),
                   sys::FormatException);
    }
    // The marker 2A follows the faulty number directly. Getting it next shows that the reader
    // stopped after the fifth byte of that number and had not read ahead.
    EXPECT_EQ(stream.get(), 0x2A);
  }
}

TEST(StringBinarySerializer, AKeyReadAgainKeepsItsPlaceAndNothingOfItsEarlierRecord) {
  const std::string header = Bytes("01 04 61 62 00 63");
  const std::string mainBundle = Bytes("01 04 4D 61 69 6E");
  // "a" with a slot word, a variation and a named parameter, then "b", then "a" again with none.
  const std::string first = Bytes("01 61 00 00 01 05 01 00 00 01 01 6E 00");
  const std::string second = Bytes("01 62 00 00 00 00 00");
  const std::string again = Bytes("01 61 02 00 00 00 00");
  const DeserializeResult read = Read(header + mainBundle + Bytes("03") + first + second + again);
  ASSERT_TRUE(read.IsSuccessful()) << read.ToString();
  const auto& strings = read.SuccessValue()->Bundles.Find("Main")->Strings;
  ASSERT_EQ(strings.Size(), 2u);
  // The replaced entry keeps first place, before "b", although its content comes from the third
  // record.
  EXPECT_EQ(strings.Entries()[0].first, "a");
  const LocString& a = strings.Entries()[0].second;
  EXPECT_EQ(a.Value, 2);
  // Had the reader filled the old record in place without clearing it, the slot word, variation
  // and parameter of the first "a" would remain here.
  EXPECT_FALSE(a.ReplacementAttributes.has_value());
  EXPECT_FALSE(a.Variations.has_value());
  EXPECT_FALSE(a.NamedParameters.has_value());
}

}  // namespace
}  // namespace Qalvi::Content::QLocalization
