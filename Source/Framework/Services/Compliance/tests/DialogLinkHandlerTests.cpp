// Taps on the links of a legal text reach the link's event; everything else is logged and ignored.

#include "Source/Framework/Services/Compliance/Dialogs/DialogLinkHandler.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Testing/EngineTest.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/PointerClicks.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Source/Framework/Core/File/tests/LogCapture.h"
#include "Source/Framework/Services/Compliance/Dialogs/Views/TextClickHandler.h"

namespace TovelGames::Framework::Services::Compliance {
namespace {

// Subscribes to every link event for the test's duration.
class LinkEvents {
 public:
  // Each subscriber pushes a name of its own, so two events that were mixed up show as a wrong
  // string in raised and not just as a matching count.
  LinkEvents() {
    Watch(DialogLinkHandler::OnTOSLinkRequested(), "tos");
    Watch(DialogLinkHandler::OnPrivacyPolicyLinkRequested(), "privacy");
    Watch(DialogLinkHandler::OnLegalAdsLinkRequested(), "ads");
    Watch(DialogLinkHandler::OnQalviCustomerSupportLinkRequested(), "support");
    Watch(DialogLinkHandler::OnAgeGateDeleteAccountRequested(), "delete");
  }
  // The events are reached through static accessors and not owned here, while the handlers capture
  // this. Without the unsubscribing, a link processed in a later test would write into a destroyed
  // recorder.
  ~LinkEvents() {
    for (auto& [event, id] : subscriptions_) event->Unsubscribe(id);
  }

  // This list and infos grow together, so the same index in both describes the same event.
  std::vector<std::string> raised;
  std::vector<DialogLinkInfo> infos;

 private:
  // The event's address is kept beside the id because an id has to be handed back to the event
  // that issued it. The handler holds this, so the recorder must stay where it was constructed.
  void Watch(DialogLinkHandler::LinkEvent& event, std::string name) {
    subscriptions_.emplace_back(&event, event.Subscribe([this, name](IDialogBase*, const DialogLinkInfo& info) {
      raised.push_back(name);
      infos.push_back(info);
    }));
  }
  std::vector<std::pair<DialogLinkHandler::LinkEvent*, sys::SubscriptionId>> subscriptions_;
};

// The ids are processed in the order in which the expected names are listed, so the one comparison
// of raised checks both the mapping and that each id raises exactly one event.
TEST(DialogLinkHandlerTest, EachKnownIdRaisesItsOwnEventWithItsAddress) {
  LinkEvents events;
  for (const auto id : {DialogLinkHandler::TosLinkId, DialogLinkHandler::PrivacyPolicyLinkId, DialogLinkHandler::LegalAdsLinkId,
                        DialogLinkHandler::QalviCustomerSupportLinkId, DialogLinkHandler::AgeGateDeleteAccountLinkId}) {
    DialogLinkHandler::ProcessLinkId(id, nullptr);
  }
  EXPECT_EQ(events.raised, (std::vector<std::string>{"tos", "privacy", "ads", "support", "delete"}));
  EXPECT_EQ(events.infos[0].Url, "http://m.qalvi.com/legal/terms-of-service");
  EXPECT_EQ(events.infos[2].Url, "https://www.qalvi.com/legal/ads");
  EXPECT_EQ(events.infos[4].LinkId, "ageGateDeleteAccountLink");
  // This link has an id but no address, so a subscriber has to check Url before using it.
  EXPECT_FALSE(events.infos[4].Url.has_value());
}

TEST(DialogLinkHandlerTest, AnUnknownIdIsLoggedAndRaisesNothing) {
  Core::Testing::LogCapture logs;
  LinkEvents events;
  DialogLinkHandler::ProcessLinkId("TOSLINK", nullptr);
  EXPECT_TRUE(events.raised.empty());
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs.Errors(), "No Dialog Link config found for: TOSLINK"));
  // Without subscribers a known link does nothing.
  DialogLinkHandler::ProcessLinkId(DialogLinkHandler::TosLinkId, nullptr);
}

class TextClickHandlerTest : public stavo::testing::EngineTest {
 protected:
  TextClickHandlerTest() {
    stavo::SceneObject& system = NewObject("EventSystem");
    system.AddComponent<stavo::EventSystem>();
    system.AddComponent<stavo::PointerClicks>();
  }
  // A label over the bottom 400 x 100 pixels of the screen.
  stavo::SceneObject& Label(const std::string& text, bool withLabel = true) {
    stavo::SceneObject& object = NewObject("BodyText");
    auto rect = object.AddComponent<stavo::RectTransform>();
    // With both anchors and the pivot in the bottom left corner, the size delta is the size
    // itself: the rectangle covers x 0 to 400 and y 0 to 100, and the point {5, 80} used below
    // lies near its top left.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({400, 100});
    if (withLabel) object.AddComponent<stavo::TextLabel>()->SetText(text);
    object.AddComponent<TextClickHandler>();
    Host().Step();
    return object;
  }
  // Press and release are queued at the same point but in separate frames, so the press has been
  // processed before the release completes the click.
  void Tap(stavo::Vector2 point) {
    Host().Input().QueueTouch(0, stavo::TouchPhase::Began, point);
    Host().Step();
    Host().Input().QueueTouch(0, stavo::TouchPhase::Ended, point);
    Host().Step();
  }

  Core::Testing::LogCapture logs;
  LinkEvents events;
};

TEST_F(TextClickHandlerTest, ATapOnALinkRaisesItWithoutASenderAndATapBesideItDoesNothing) {
  stavo::SceneObject& object =
      Label("Read the <color=#1078FC><b><link=\"privacyPolicyLink\">Privacy Policy</link></b></color>.");
  const auto label = object.GetComponent<stavo::TextLabel>();
  // The label itself is asked for a point on its first link, so the test does not depend on the
  // width of the words before it. The text must contain a link, as the result is dereferenced
  // unchecked.
  Tap(*label->LinkScreenPoint(0));
  EXPECT_EQ(events.raised, (std::vector<std::string>{"privacy"}));
  // The label stands under no dialog. The search for one ends in a null sender and a log line, and
  // the event is raised all the same.
  EXPECT_EQ(events.infos[0].Sender, nullptr);
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs.All(), "There is no Dialog found as a parent of this object: BodyText"));

  // Dropping the first tap's lines makes the error check below speak for the second tap alone.
  logs.Clear();
  Tap({5, 80});  // "R" of "Read"
  // The one entry is still the event of the first tap.
  EXPECT_EQ(events.raised.size(), 1u);
  EXPECT_TRUE(logs.Errors().empty());
}

TEST_F(TextClickHandlerTest, WithoutALabelTheTapIsLoggedAndIgnored) {
  Label("", false);
  Tap({5, 80});
  EXPECT_TRUE(events.raised.empty());
  EXPECT_TRUE(Core::Testing::AnyLineContains(logs.Errors(), "TextClickHandler must be used with the TextLabel component."));
}

}  // namespace
}  // namespace TovelGames::Framework::Services::Compliance
