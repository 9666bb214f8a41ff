// The terms-of-service dialog in the real dialog queue and template: its texts, and accept as its only
// answer.

#include "Source/Framework/Services/Compliance/Dialogs/TOSDialog.h"

#include <gtest/gtest.h>

#include <vector>

#include "Source/Framework/Services/Compliance/Dialogs/Views/DialogViewLayout.h"
#include "Source/Framework/Services/Compliance/LegalTexts/LocalizationKeys.h"
#include "Source/Framework/Services/Compliance/tests/TOSAgeGateTestSupport.h"

namespace TovelGames::Framework::Services::Compliance::Testing {
namespace {

using Keys = LocalizationKeys;

// Drives the dialog through the queue without an adapter, so the results are the raw answers of
// the dialog, in the order they arrive.
class TOSDialogTest : public DialogQueueTest {
 protected:
  TOSDialogView& View() { return ViewOn<TOSDialogView>(DialogViewSlot::TosDialog); }
  // Reads from the same Localization object the dialogs use, so expected and shown texts share one
  // source.
  std::string Text(std::string_view key) { return localization->GetDefault(key); }

  std::vector<ResultType> results;
};

TEST_F(TOSDialogTest, TheBodyStartsWithTheLegalUpdateOnlyWhenTheTextsWereAmended) {
  // Both passes reuse one queue and one view, so the second also shows that the amended body
  // replaces the text left by the first.
  for (const bool amended : {false, true}) {
    SCOPED_TRACE(amended);
    manager->EnqueueTOSDialog(amended, [this](const Result& result) { results.push_back(result.GetResultType()); });
    TOSDialogView& view = View();
    ASSERT_TRUE(view.IsVisible());
    const std::string newPlayers = Text(Keys::Notice_BodyForNewPlayers);
    EXPECT_EQ(view.noticeBody->text(),
              amended ? Text(Keys::Notice_BodyForLegalUpdate) + " " + newPlayers : newPlayers);
    EXPECT_EQ(view.noticeTitle->text(), Text(Keys::Notice_Title));
    EXPECT_EQ(DialogViewLayout::ChildText(view.acceptButton->GetSceneObject())->text(), Text(Keys::Notice_Accept));
    EXPECT_EQ(view.logo, platform->rootView->Logo());
    ASSERT_TRUE(view.acceptButton->Click());
    // Lets the close finish; until then the result is not delivered.
    Step();
  }
  EXPECT_EQ(results, (std::vector<ResultType>{ResultType::Success, ResultType::Success}));
  // Just the two openings appear, although both dialogs were accepted: the accept event is sent by
  // the adapter, not by the dialog or the queue.
  EXPECT_EQ(funnel->events, (std::vector<std::string>{"opened tos_notice", "opened tos_notice"}));
}

TEST_F(TOSDialogTest, AcceptClosesTheDialogAndAnswersSuccessOnceTheCloseFinished) {
  manager->EnqueueTOSDialog(false, [this](const Result& result) { results.push_back(result.GetResultType()); });
  ASSERT_TRUE(View().acceptButton->Click());
  // The view hides within the click, but the result waits for the next frame, so a caller must not
  // expect its callback to run inside the click.
  EXPECT_FALSE(View().IsVisible());
  EXPECT_TRUE(results.empty());
  Step();
  EXPECT_EQ(results, (std::vector<ResultType>{ResultType::Success}));
  EXPECT_EQ(manager->Current(), nullptr);
  EXPECT_FALSE(View().acceptButton->Click()) << "a closed view takes no clicks";
}

TEST_F(TOSDialogTest, ALanguageChangeWhileOpenKeepsTheAmendedBodyAndSwapsTheFonts) {
  manager->EnqueueTOSDialog(true, [](const Result&) {});
  // Switched after the dialog was filled, so the open view has to be filled again and must still
  // know that it was opened for amended texts.
  localization->Switch(LocalizationNames::JP);
  TOSDialogView& view = View();
  EXPECT_EQ(view.noticeBody->text(),
            Text(Keys::Notice_BodyForLegalUpdate) + " " + Text(Keys::Notice_BodyForNewPlayers));
  // Japanese uses the custom font assets of the root view: the regular one for the body, the
  // medium one for the title.
  EXPECT_EQ(view.noticeBody->font(), platform->rootView->CustomRegularFontAsset());
  EXPECT_EQ(view.noticeTitle->font(), platform->rootView->CustomMediumFontAsset());
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance::Testing
