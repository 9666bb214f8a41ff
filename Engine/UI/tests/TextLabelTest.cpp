// Rich-text markup is not drawn, links are runs of drawn characters, and a screen point finds the link
// drawn under it by the headless layout.

#include "Engine/UI/TextLabel.h"

#include <gtest/gtest.h>

#include "Engine/Testing/EngineTest.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RichText.h"

namespace stavo {
namespace {

TEST(RichTextTest, TagsAreNotDrawnAndLinksCollectTheirCharacters) {
  const ParsedRichText parsed = ParseRichText(
      "<color=#91959D>Read the <color=#1078FC><b><link=\"tosLink\">Terms</link></b></color><br>and "
      "<link=privacyPolicyLink>Ünïcode</link> a < b</color>");
  EXPECT_EQ(parsed.plainText, "Read the Terms\nand Ünïcode a < b");
  ASSERT_EQ(parsed.links.size(), 2u);
  EXPECT_EQ(parsed.links[0].linkId, "tosLink");
  EXPECT_EQ(parsed.links[0].linkText, "Terms");
  EXPECT_EQ(parsed.links[1].linkId, "privacyPolicyLink");
  EXPECT_EQ(parsed.links[1].linkText, "Ünïcode");
  // One glyph per code point: "Read the " (9) + "Terms" (5) + break + "and " (4) + 7 + " a < b" (6).
  EXPECT_EQ(parsed.glyphs.size(), 32u);
}

TEST(RichTextTest, AnUnclosedBracketIsDrawnAndAnUnclosedLinkRunsToTheEnd) {
  const ParsedRichText parsed = ParseRichText("<link=\"x\">tap <here");
  EXPECT_EQ(parsed.plainText, "tap <here");
  ASSERT_EQ(parsed.links.size(), 1u);
  EXPECT_EQ(parsed.links[0].linkText, "tap <here");
}

class TextLabelTest : public testing::EngineTest {
 protected:
  TextLabelTest() {
    SceneObject& object = NewObject("Label");
    auto rect = object.AddComponent<RectTransform>();
    // 200 x 100 pixels with its lower-left corner at the screen's (0, 0).
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({200, 100});
    label = object.AddComponent<TextLabel>();
    label->SetFontSize(20);  // cells of 10 x 20, so 20 characters per line
  }
  Ref<TextLabel> label;
};

TEST_F(TextLabelTest, APointFindsTheLinkUnderItAcrossWrappedLines) {
  label->SetText("0123456789012345678<link=\"a\">AB</link><br><link=\"b\">C</link>xyz");
  EXPECT_EQ(label->FindIntersectingLink({195, 90}), 0);  // "A", last cell of line 1
  EXPECT_EQ(label->FindIntersectingLink({5, 70}), 0);    // "B", wrapped to line 2
  EXPECT_EQ(label->FindIntersectingLink({5, 50}), 1);    // "C" after the break, line 3
  EXPECT_EQ(label->FindIntersectingLink({15, 50}), -1);  // "x"
  EXPECT_EQ(label->FindIntersectingLink({5, 90}), -1);   // plain text
  EXPECT_EQ(label->FindIntersectingLink({500, 500}), -1);
  ASSERT_TRUE(label->LinkScreenPoint(1).has_value());
  EXPECT_EQ(label->FindIntersectingLink(*label->LinkScreenPoint(1)), 1);
  EXPECT_FALSE(label->LinkScreenPoint(2).has_value());
}

TEST_F(TextLabelTest, WithoutARectangleNothingIsUnderAnyPoint) {
  auto bare = NewObject("Bare").AddComponent<TextLabel>();
  bare->SetText("<link=\"a\">A</link>");
  EXPECT_EQ(bare->FindIntersectingLink({0, 0}), -1);
  EXPECT_FALSE(bare->LinkScreenPoint(0).has_value());
}

TEST_F(TextLabelTest, ItPrefersItsWidestLineAndTheLinesItWrapsToSoAFitterGrowsItDownwards) {
  label->SetText("0123456789012345678<link=\"a\">AB</link><br><link=\"b\">C</link>xyz");
  EXPECT_FLOAT_EQ(label->preferredWidth(), 210);   // the 21 characters before the break
  EXPECT_FLOAT_EQ(label->preferredHeight(), 60);   // wrapped once at 200, then broken
  label->SetText("");
  EXPECT_FLOAT_EQ(label->preferredHeight(), 0);

  // Pinned at its top, as the consent texts are: the fitted label keeps its top edge.
  label->SetText(std::string(50, 'x'));
  auto rect = label->GetSceneObject().GetComponent<RectTransform>();
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({0, -10});
  label->GetSceneObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  Host().Step();
  EXPECT_FLOAT_EQ(rect->size().y, 60);
  EXPECT_FLOAT_EQ(rect->top(), 10);
}

}  // namespace
}  // namespace stavo
