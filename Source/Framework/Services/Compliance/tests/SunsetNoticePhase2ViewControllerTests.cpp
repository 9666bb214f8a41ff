/*
 * Checks how the controller obtains its start date from the process-wide Context: one successful
 * read is kept for the controller's lifetime, while a failed read throws and leaves nothing
 * behind. Put seeds the Context, and each test then varies what it holds between calls on the same
 * controller. The Context outlives a single test, so the fixture destroys it on both sides.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Base/DateTime.h"
#include "Base/Object.h"
#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Core/Errors/TVException.h"
#include "Source/Framework/Services/Compliance/ComplianceServiceConsts.h"
#include "Source/Framework/Services/Compliance/Notices/SunsetNoticePhase2ViewController.h"

namespace TovelGames::Framework::Services::Compliance {
namespace {

using ::testing::Property;
using ::testing::StrEq;
using ::testing::Throws;

constexpr std::string_view kContext = ComplianceServiceConsts::Context::Name;
constexpr std::string_view kKey = ComplianceServiceConsts::Context::KeySunsetNoticePhase2StartDate;
const sys::DateTime kStart(2025, 3, 1, 0, 0, 0, 0, sys::DateTimeKind::Utc);

class SunsetNoticePhase2ViewControllerTest : public ::testing::Test {
 protected:
  SunsetNoticePhase2ViewControllerTest() { Core::Context::Destroy(); }
  ~SunsetNoticePhase2ViewControllerTest() override { Core::Context::Destroy(); }

  // May be called repeatedly within a test: a later Put has to replace the value under the same
  // key.
  static void Put(sys::Object value) {
    Core::Context::GetInstance().CreateContext(kContext);
    Core::Context::GetInstance().PutData(kContext, kKey, std::move(value), true);
  }

  SunsetNoticePhase2ViewController controller_;
};

TEST_F(SunsetNoticePhase2ViewControllerTest, ReadsTheStartDateOnceAndKeepsIt) {
  Put(sys::Object(kStart));
  EXPECT_EQ(controller_.GetPhase2StartDate(), kStart);

  // A second read would either see a date 60 seconds later or throw because the Context is gone,
  // so getting kStart again proves that the first value was kept.
  Put(sys::Object(kStart + sys::TimeSpan::FromSeconds(60)));
  Core::Context::Destroy();

  EXPECT_EQ(controller_.GetPhase2StartDate(), kStart);
}

TEST_F(SunsetNoticePhase2ViewControllerTest, AFailedReadCarriesTheContextsMessageAndIsTriedAgain) {
  const auto failsWith = [](const std::string& message) {
    return Throws<Core::TVException>(Property(&Core::TVException::Message, StrEq(message)));
  };
  EXPECT_THAT([&] { controller_.GetPhase2StartDate(); }, failsWith("Context 'ComplianceService' is not found."));
  Core::Context::GetInstance().CreateContext(kContext);
  EXPECT_THAT([&] { controller_.GetPhase2StartDate(); },
              failsWith("Context 'ComplianceService' does NOT have any data 'SunsetNoticePhase2StartDate'."));
  // The key now exists but holds a string, so the lookup succeeds and the type check is what
  // fails.
  Put(sys::Object(std::string("01 March 2025")));
  EXPECT_THAT([&] { controller_.GetPhase2StartDate(); },
              failsWith("Data type is not matched with given template. Requested Type='" +
                        sys::TypeName<sys::DateTime>() + "', Actual='System.String'."));

  // Same controller after three failures: it can return the date only if no failure was
  // remembered.
  Put(sys::Object(kStart));

  EXPECT_EQ(controller_.GetPhase2StartDate(), kStart);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance
