#include <gtest/gtest.h>

#include "Sdk/Ads/Engine/QADEConstants.h"
#include "Sdk/Ads/Engine/Utils.h"

namespace Qalvi::QADE {
namespace {

using MediatorType = QADEConstants::MediatorType;

TEST(QADEConstantsTests, AMediatorTypeIsNamedAsTheNativeSdkKnowsIt) {
  struct Case {
    MediatorType type;
    const char* name;
  };
  for (const Case& c : {Case{MediatorType::chartboost, "helium"}, Case{MediatorType::gam, "gam"},
                        Case{MediatorType::unknown, "unknown"}, Case{MediatorType::admob, "admob"},
                        Case{MediatorType::applovin, "applovin"}, Case{static_cast<MediatorType>(7), "7"},
                        Case{static_cast<MediatorType>(-3), "-3"}}) {
    EXPECT_EQ(QADEConstants::MediatorTypeExtensions::ToNativeMediatorString(c.type), c.name) << c.name;
  }
  EXPECT_EQ(QADEConstants::STAVO_SDK_VERSION, "13.0.0");
}

TEST(QADEConstantsTests, OnlyAnEmptyTextBecomesNone) {
  EXPECT_EQ(Utils::EmptyStringToNull(std::string()), std::nullopt);
  EXPECT_EQ(Utils::EmptyStringToNull(std::nullopt), std::nullopt);
  EXPECT_EQ(Utils::EmptyStringToNull(std::string(" ")), " ");
  EXPECT_EQ(Utils::EmptyStringToNull(std::string("a")), "a");
}

}  // namespace
}  // namespace Qalvi::QADE
