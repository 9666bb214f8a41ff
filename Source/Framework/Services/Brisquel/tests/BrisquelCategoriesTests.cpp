#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Services/Brisquel/tests/BrisquelServiceTest.h"

namespace TovelGames::Framework::Services::Brisquel {
namespace {

class BrisquelCategoriesTest : public BrisquelServiceTest {
 protected:
  void SetUp() override {
    BrisquelServiceTest::SetUp();
    Load();
  }

  // Appends "<name>:<first category id>" or "<name>:error" to the answers.
  void Ask(const std::string& locale, const std::string& name) {
    service->GetReportCategories(
        locale,
        [this, name](const CategoryMap& categories) {
          answers.push_back(name + ":" + (categories.Empty() ? "" : categories.begin()->first));
        },
        [this, name] { answers.push_back(name + ":error"); });
  }

  std::vector<std::string> answers;
};

TEST_F(BrisquelCategoriesTest, ALocaleFetchedOnceIsAnsweredFromTheCache) {
  Ask("de", "first");
  Await([&] { return answers.size() == 1; });
  service->GetReportGetCategories("de", [&](const CategoryMap& categories) {
    answers.push_back("second:" + categories.begin()->second);
  }, {});
  EXPECT_EQ(answers, (std::vector<std::string>{"first:spam", "second:Spam"}));
  const auto bodies = backEnd.BodiesTo(Fake::ReportCategories);
  ASSERT_EQ(bodies.size(), 1U);
  EXPECT_EQ(bodies[0]["locale"], "de");
  EXPECT_EQ(bodies[0]["qalviAppId"], "qapp");
}

TEST_F(BrisquelCategoriesTest, CallsMadeDuringAFetchAreAnsweredInOrderOnceItEnds) {
  Ask("de", "a");
  Ask("de", "b");
  Ask("fr", "c");
  Ask("de", "d");
  EXPECT_TRUE(answers.empty());
  Await([&] { return answers.size() == 4; });
  EXPECT_EQ(answers, (std::vector<std::string>{"a:spam", "b:spam", "c:spam", "d:spam"}));
  const auto bodies = backEnd.BodiesTo(Fake::ReportCategories);
  ASSERT_EQ(bodies.size(), 2U);
  EXPECT_EQ(bodies[1]["locale"], "fr");
}

TEST_F(BrisquelCategoriesTest, AFailedFetchIsLoggedAnsweredAndNotRetried) {
  backEnd.Fail(Fake::ReportCategories);
  Ask("", "a");
  Ask("", "b");
  Await([&] { return answers.size() == 2; });
  EXPECT_EQ(answers, (std::vector<std::string>{"a:error", "b:error"}));
  EXPECT_EQ(LinesWith("ReportGetCategories failed. Details: "), 2U);
  EXPECT_EQ(backEnd.BodiesTo(Fake::ReportCategories)[0]["locale"], Core::Infra::ApplicationInfo::CurrentLocale());
  Advance(600);
  ExpectNoRequestBeyond(Fake::ReportCategories, 2);
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Brisquel
