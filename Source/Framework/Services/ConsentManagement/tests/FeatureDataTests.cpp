/*
 * Checks the text and JSON forms of the consent data against exact strings, so a changed member
 * name, order or feature number shows up. One constant with two entries serves both the text test
 * and the round trip. The remaining tests give Read objects without a list and text it must
 * refuse, and give Write a string it cannot encode.
 */
#include <gtest/gtest.h>

#include <string>

#include "Base/Exception.h"
#include "Source/Framework/Services/ConsentManagement/FeatureData.h"
#include "Source/Framework/Services/ConsentManagement/FeaturesCache.h"

namespace TovelGames::Framework::Services::ConsentManagement {
namespace {

// The two entries have opposite Status and IsEssential flags, so mixing up the two members would
// fail the comparisons.
const FeatureAvailabilityData kTwoFeatures({FeatureData(CMPFeatures::Firebase, true, false, "42vRvlulK96R-F", "Firebase"),
                                            FeatureData(CMPFeatures::Bidmachine, false, true, "kezxubjAS_szef", "BidMachine")});

TEST(FeatureDataTest, TextFormsNameTheFeaturesAndTheMissingList) {
  // Each entry stands in two pairs of parentheses: the outer one comes from the list, the inner
  // one from the entry's own text.
  EXPECT_EQ(kTwoFeatures.ToString(),
            "FeatureAvailabilityData(Value=[ (FeatureData(Feature=Firebase, Status=True, IsEssential=False, "
            "Value=42vRvlulK96R-F, Name=Firebase)), (FeatureData(Feature=Bidmachine, Status=False, IsEssential=True, "
            "Value=kezxubjAS_szef, Name=BidMachine)) ])");
  EXPECT_EQ(FeatureAvailabilityData().ToString(), "FeatureAvailabilityData(Value=NULL)");
  EXPECT_FALSE(FeatureData().IsNotEmpty);
  // The constructor with arguments marks the entry as filled even when each value equals its
  // default, so the flag and not the values tells it from no entry.
  EXPECT_TRUE(FeatureData(CMPFeatures::Unknown, false, false, "", "").IsNotEmpty);
}

TEST(FeaturesCacheTest, TheStoredFormKeepsTheMembersInOrderAndReadsBack) {
  const std::string json = FeaturesCache::Write(kTwoFeatures);
  // Compares the raw text, not parsed JSON, so the order of members and the absence of spaces
  // count too.
  EXPECT_EQ(json,
            R"({"featureAvailability":[{"feature":2,"status":true,"isEssential":false,"value":"42vRvlulK96R-F",)"
            R"("name":"Firebase","isNotEmpty":true},{"feature":500,"status":false,"isEssential":true,)"
            R"("value":"kezxubjAS_szef","name":"BidMachine","isNotEmpty":true}]})");
  EXPECT_EQ(FeaturesCache::Read(json), kTwoFeatures);
}

TEST(FeaturesCacheTest, AnObjectWithoutTheListReadsAsNoList) {
  // The list is absent, null and an object in turn; none of these is an array, so each reads as no
  // list.
  for (const char* json : {"{}", R"({"featureAvailability":null})", R"({"featureAvailability":{"feature":2}})"}) {
    EXPECT_FALSE(FeaturesCache::Read(json).Value) << json;
  }
}

TEST(FeaturesCacheTest, TextThatIsNoSuchObjectIsRefused) {
  // These fail at different stages: the first two in the parser, "[]" because it is no object, [3]
  // because the entry is none, and the last because "yes" is not a boolean.
  for (const char* json : {"", "{not json", "[]", R"({"featureAvailability":[3]})",
                           R"({"featureAvailability":[{"status":"yes"}]})"}) {
    EXPECT_THROW(FeaturesCache::Read(json), sys::FormatException) << json;
  }
}

TEST(FeaturesCacheTest, TextThatIsNotUtf8CannotBeWritten) {
  // The byte 0xff never occurs in UTF-8, and the library finds it only when it dumps the text.
  // Write does not convert that exception as Read does, so the check below accepts any type.
  const FeatureAvailabilityData broken({FeatureData(CMPFeatures::Anzu, true, false, "\xff", "Anzu")});
  EXPECT_ANY_THROW(FeaturesCache::Write(broken));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::ConsentManagement
