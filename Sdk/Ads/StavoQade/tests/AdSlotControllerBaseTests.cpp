/*
 * Checks the base ad slot controller by calling one of its methods at a time and comparing the
 * result, often with a table of cases. The controllers are built from shared parameters for an
 * interstitial slot named inter_level, and a small subclass opens the load facts so that tests can
 * set them directly. Plain tests need nothing else, while the choice of creative adapter runs on
 * an engine fixture with the native ad helper installed, because the created peers are read back
 * from it. The impression event is static, so the test that listens to it must also unsubscribe.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>

#include "Engine/Core/Console.h"
#include "Engine/Testing/EngineTest.h"
#include "Engine/Testing/InstalledNativeAdSdk.h"
#include "Sdk/Ads/Stavo/StavoQadeNativeInterface.h"
#include "Sdk/Ads/StavoQade/AdSlotControllerBase.h"
#include "Sdk/Ads/StavoQade/ConsentManagementCreativeAdapter.h"
#include "Sdk/Ads/StavoQade/ImageCreativeAdapter.h"
#include "Sdk/Ads/StavoQade/MraidCreativeAdapter.h"

namespace Qalvi::QADE {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;
using ::testing::_;
using Base = AdSlotControllerBase;
using SlotType = LineItem::AdSlotType;
using CreativeType = LineItem::AdCreativeType;

// Opens the load facts the subclasses keep; hears nothing from adapters.
class ProbeController final : public AdSlotControllerBase {
 public:
  using AdSlotControllerBase::AdSlotControllerBase;
  void OnLoadedAd(ICreativeAdapter&) override {}
  void OnFailedToLoadAd(ICreativeAdapter&, const std::string&) override {}
  void OnDisplayedAd(ICreativeAdapter&) override {}
  void OnFailedToDisplayAd(ICreativeAdapter&) override {}
  void OnClickedAd(ICreativeAdapter&) override {}
  void OnAdResized() override {}
  void OnReceivedIlrd() override {}
  bool IsCloseAllowed() override { return false; }
  void SetCloseAllowed() override {}
  void RestartCloseDelay() override {}
  void PauseCloseDelayTimer() override {}
  void ResumeCloseDelayTimer() override {}
  void OnAdCollapsed() override {}
  void OnIncentivizedAdCredit() override {}
  void OnClosedAd(ICreativeAdapter&) override {}
  void OnCreativeAdapterRequestClose(ICreativeAdapter&) override {}
  using AdSlotControllerBase::clientTargetingFailed;
  using AdSlotControllerBase::creativesAttempted;
  using AdSlotControllerBase::lastProviderError;
  using AdSlotControllerBase::loadCompleteTime;
  using AdSlotControllerBase::loadStartTime;
  using AdSlotControllerBase::providerFailed;
};

// The interstitial slot type matters to validation, which compares it with the type of the line
// item. Leaving out the argument gives parameters with a null configuration map, a case that the
// configuration test uses on purpose.
std::shared_ptr<FullscreenAdControllerParameters> Parameters(Core::Util::LooseMapPtr configurations = nullptr) {
  auto parameters = std::make_shared<FullscreenAdControllerParameters>();
  parameters->SlotName = "inter_level";
  parameters->SlotType = SlotType::Interstitial;
  parameters->Configurations = std::move(configurations);
  return parameters;
}

// Only the number of contents counts here, the entries themselves stay as default-constructed. The
// count must not be negative, since the cast to size_t would turn it into a huge size for resize.
std::shared_ptr<LineItem> Item(std::int32_t id, SlotType type, CreativeType creative, int contents) {
  auto item = std::make_shared<LineItem>();
  item->LineItemId = id;
  item->Type = type;
  item->CreativeType = creative;
  item->AdContents.resize(static_cast<std::size_t>(contents));
  return item;
}

// A stored value is never converted: a read whose type differs from the stored one gives the
// fallback, just as a missing key does.
TEST(AdSlotControllerBaseTest, ConfigurationValuesAreReturnedOnlyWithTheExactTypeAskedFor) {
  auto values = std::make_shared<Core::Util::LooseMap>();
  values->Add("wholeFromServer", sys::Object(std::int64_t{7}));
  values->Add("narrow", sys::Object(std::int32_t{8}));
  values->Add("flag", sys::Object(true));
  values->Add("ratio", sys::Object(2.5F));
  const ProbeController controller(Parameters(values));

  // The number 7 would fit into 32 bits, yet it is stored as a 64-bit integer, so the 32-bit read
  // yields the fallback -1. The value 8 below shows the same in the other direction.
  EXPECT_EQ(controller.GetConfig<std::int32_t>("wholeFromServer", -1), -1);
  EXPECT_EQ(controller.GetConfig<std::int64_t>("wholeFromServer", -1), 7);
  EXPECT_EQ(controller.GetConfig<std::int32_t>("narrow", -1), 8);
  EXPECT_EQ(controller.GetConfig<std::int64_t>("narrow", -1), -1);
  EXPECT_TRUE(controller.GetConfig<bool>("flag", false));
  EXPECT_EQ(controller.GetConfig<float>("ratio", 0.0F), 2.5F);
  // A stored bool is not turned into 1 or 0 when a float is asked for, so the fallback 1.5 comes
  // back.
  EXPECT_EQ(controller.GetConfig<float>("flag", 1.5F), 1.5F);
  EXPECT_EQ(controller.GetConfig<std::int32_t>("missing", 5), 5);

  // The two calls cover the two levels that may be null, the map inside the parameters and the
  // parameters themselves. Both must lead to the fallback without reading through a null pointer.
  EXPECT_EQ(ProbeController(Parameters()).GetConfig<std::int32_t>("narrow", 5), 5) << "no map";
  EXPECT_EQ(ProbeController(nullptr).GetConfig<std::int32_t>("narrow", 5), 5) << "no parameters";
}

TEST(AdSlotControllerBaseTest, ReportsCarryOnlyDisplayedWaitingOrIdle) {
  using State = Base::DisplayStates;
  // Each pair holds the real state and the one that reports carry. The mapping is not the identity
  // even for states that reports may carry: Waiting is reported as Idle, while ReadyToRotate is
  // the one reported as Waiting. DisplayedAd also becomes Idle, and only Displayed stays
  // Displayed.
  const std::pair<State, State> cases[] = {
      {State::Idle, State::Idle},          {State::Waiting, State::Idle},        {State::Opening, State::Idle},
      {State::Displayed, State::Displayed}, {State::ReadyToRotate, State::Waiting}, {State::RotationFailed, State::Idle},
      {State::DisplayedAd, State::Idle},   {State::Hidden, State::Idle},
  };
  for (const auto& [state, reported] : cases) {
    EXPECT_EQ(Base::GetEventState(state), reported) << sys::EnumNames<State>::Name(state);
  }
}

// The sources are removed one by one from the same slot, so each expectation shows the next source
// taking over: first "imp", then "slot-req", then "fallback".
TEST(AdSlotControllerBaseTest, TheImpressionIdFallsBackFromLineItemToSlotToFallbackToANewGuid) {
  AdSlot slot;
  slot.Ad = Item(1, SlotType::Banner, CreativeType::Image, 1);
  slot.Ad->ImpressionId = "imp";
  slot.RequestId = "slot-req";
  EXPECT_EQ(Base::GetImpressionId(&slot, "fallback"), "imp");
  // An empty impression id counts as missing, so it does not end the search.
  slot.Ad->ImpressionId = "";
  EXPECT_EQ(Base::GetImpressionId(&slot, "fallback"), "slot-req");
  slot.RequestId.reset();
  EXPECT_EQ(Base::GetImpressionId(&slot, "fallback"), "fallback");
  EXPECT_EQ(Base::GetImpressionId(nullptr, "fallback"), "fallback");

  // The pattern accepts only lowercase hexadecimal digits in groups of 8, 4, 4, 4 and 12, so a
  // GUID in capitals or in braces would fail.
  const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
  std::set<std::string> fresh;
  // An absent fallback and an empty one are treated alike. Both ids go into a set, whose size of 2
  // shows that the second call did not hand out the first id again.
  for (const std::optional<std::string>& fallback : {std::optional<std::string>(), std::optional<std::string>("")}) {
    const std::string id = Base::GetImpressionId(nullptr, fallback);
    EXPECT_TRUE(std::regex_match(id, guid)) << id;
    fresh.insert(id);
  }
  EXPECT_EQ(fresh.size(), 2U) << "a new GUID each time";
}

TEST(AdSlotControllerBaseTest, ALineItemIsRefusedWithoutIdOrContentOrForAnotherSlotType) {
  struct Case {
    const char* name;
    std::shared_ptr<LineItem> item;
    std::optional<std::string> error;
  };
  const std::optional<std::string> noAd = "selectAds did not return an ad";
  const std::optional<std::string> wrongType = "wrong ad slot type";
  // A case with nullopt expects the item to be accepted. Id 0 is refused although type and content
  // are right, and a consent creative passes with no contents where a rich one does not. Missing
  // items, id 0 and missing content share one message, while a type mismatch has its own.
  const Case cases[] = {
      {"missing", nullptr, noAd},
      {"id 0 of the right type", Item(0, SlotType::Interstitial, CreativeType::Rich, 1), noAd},
      {"no content", Item(4, SlotType::Interstitial, CreativeType::Rich, 0), noAd},
      {"consent creative without contents", Item(4, SlotType::Interstitial, CreativeType::Cmp, 0), std::nullopt},
      {"another slot type", Item(4, SlotType::Banner, CreativeType::Rich, 1), wrongType},
      {"valid", Item(4, SlotType::Interstitial, CreativeType::Rich, 1), std::nullopt},
  };
  // One controller serves the whole table, as validation is a const call that leaves nothing
  // behind for the next case.
  const ProbeController controller(Parameters());
  for (const Case& test : cases) {
    EXPECT_EQ(controller.ValidateAdModel(test.item.get()).ErrorMessage, test.error) << test.name;
  }
  const auto valid = Item(4, SlotType::Interstitial, CreativeType::Rich, 1);
  // Without parameters there is no slot type to match, so even an item that passed in the table is
  // refused, and with the type message rather than the one for a missing ad.
  EXPECT_EQ(ProbeController(nullptr).ValidateAdModel(valid.get()).ErrorMessage, wrongType) << "no parameters";
}

// The mask is a row of '0' and '1' characters that is at least 40 long. It starts from the causes
// sent by the server, and the two client flags are written into it at fixed places.
TEST(AdSlotControllerBaseTest, TheUnfulfilledMaskKeepsTheServerCausesAndAddsTheClientOnes) {
  const std::string zeros40(40, '0');
  struct Case {
    const char* name;
    std::optional<std::string> server;
    bool clientTargetingFailed;
    bool providerFailed;
    std::string mask;
  };
  std::string both = zeros40;
  // Counted from 0 at the left, index 27 stands for failed client targeting and index 28 for a
  // failed provider.
  both[27] = '1';
  both[28] = '1';
  // At 45 characters this mask is longer than the usual row, which shows that the extra places are
  // kept and not cut off.
  const std::string server45 = "01" + std::string(43, '0');
  // A short server mask is filled up on the right, so "1" becomes a '1' followed by 39 zeros. In
  // the last case, the client cause replaces the character at index 28 and leaves the other 44 as
  // the server sent them.
  const Case cases[] = {
      {"no server mask", std::nullopt, false, false, zeros40},
      {"empty server mask", "", false, false, zeros40},
      {"short server mask", "1", false, false, "1" + std::string(39, '0')},
      {"long server mask", server45, false, false, server45},
      {"both client causes", std::nullopt, true, true, both},
      {"provider failed on a long mask", server45, false, true, server45.substr(0, 28) + "1" + server45.substr(29)},
  };
  for (const Case& test : cases) {
    // A new controller for each case keeps the flags of one case out of the next.
    ProbeController controller(Parameters());
    controller.clientTargetingFailed = test.clientTargetingFailed;
    controller.providerFailed = test.providerFailed;
    AdSlot slot;
    slot.ServerUnfulfilledBitmask = test.server;
    EXPECT_EQ(controller.GetUnfulfilledMask(&slot), test.mask) << test.name;
  }
  EXPECT_EQ(ProbeController(Parameters()).GetUnfulfilledMask(nullptr), zeros40) << "no slot";

  // Causes are numbered from 1, so cause n stands at index n - 1: adding 40 sets index 39, the
  // last character. The numbers 0 and 41 lie just outside on either side and are ignored.
  Base::UnfulfilledBitmask mask;
  mask.Add(0);
  mask.Add(41);
  mask.Add(40);
  EXPECT_EQ(mask.ToString(), std::string(39, '0') + "1") << "causes outside the row change nothing";
}

TEST(AdSlotControllerBaseTest, ResettingForgetsTheFactsOfTheLastLoad) {
  ProbeController controller(Parameters());
  // Every fact gets a value other than its initial one first, so a field that the reset forgets
  // would show up below.
  controller.lastProviderError = "no fill";
  controller.creativesAttempted = 3;
  controller.loadStartTime = sys::DateTime(2026, 1, 2);
  controller.loadCompleteTime = sys::DateTime(2026, 1, 3);
  controller.providerFailed = true;
  controller.clientTargetingFailed = true;

  controller.SetInternalAdParametersToInitial();

  EXPECT_EQ(controller.lastProviderError, std::nullopt);
  EXPECT_EQ(controller.creativesAttempted, 0);
  EXPECT_EQ(controller.loadStartTime, sys::DateTime());
  EXPECT_EQ(controller.loadCompleteTime, sys::DateTime());
  EXPECT_FALSE(controller.providerFailed);
  EXPECT_FALSE(controller.clientTargetingFailed);
}

// The platform helper's stand-in, on which image and rich adapters make their peers.
class AdapterChoiceTest : public stavo::testing::EngineTest {
 protected:
  // The native interface keeps static state, so it is reset on both sides of a test. Both resets
  // run while sdk_ exists: members are built before the constructor body and destroyed after the
  // destructor body.
  AdapterChoiceTest() { StavoQadeNativeInterface::Reset(); }
  ~AdapterChoiceTest() override { StavoQadeNativeInterface::Reset(); }

  stavo::testing::InstalledNativeAdSdk sdk_;
};

// An adapter is made only when the creative type is supported and the placement for that same type
// is given. The other placement does not help: an image creative with image None and rich Banner
// yields no adapter and a warning.
TEST_F(AdapterChoiceTest, TheAdapterFollowsTheCreativeTypeAndThePlacementsAsked) {
  using Mediator = QADEConstants::MediatorType;
  // None stands for a null result, with or without a console line.
  enum class Kind { None, Image, Rich, Consent };
  const std::string imageWarning =
      "AdSlotControllerBase CreateCreativeAdapter image needs to specify a image placement type";
  const std::string richWarning = "AdSlotControllerBase CreateCreativeAdapter rich needs to specify a rich placement type";
  const std::string noFactory =
      "AdSlotControllerBase ThirdPartyCreativeHandler: Unable to load "
      "Qalvi.Ads.Chartboost.Mediator.ChartboostCreativeAdapterFactory";
  struct Case {
    CreativeType creative;
    Mediator mediator;
    ImagePlacementType image;
    RichPlacementType rich;
    Kind kind;
    std::vector<std::string> lines;
  };
  // The last column lists the console texts expected for the case. For third-party creatives only
  // chartboost logs a text here, because its factory cannot be loaded, while gam, admob, applovin
  // and unknown return null silently. The rows after them give both placements, so the null result
  // there comes from the creative type alone.
  const Case cases[] = {
      {CreativeType::Image, Mediator::gam, ImagePlacementType::Banner, RichPlacementType::None, Kind::Image, {}},
      {CreativeType::Image, Mediator::gam, ImagePlacementType::None, RichPlacementType::Banner, Kind::None,
       {imageWarning}},
      {CreativeType::Rich, Mediator::gam, ImagePlacementType::None, RichPlacementType::Interstitial, Kind::Rich, {}},
      {CreativeType::Rich, Mediator::gam, ImagePlacementType::Banner, RichPlacementType::None, Kind::None,
       {richWarning}},
      {CreativeType::Cmp, Mediator::gam, ImagePlacementType::None, RichPlacementType::None, Kind::Consent, {}},
      {CreativeType::ThirdParty, Mediator::chartboost, ImagePlacementType::Banner, RichPlacementType::Banner, Kind::None,
       {noFactory}},
      {CreativeType::ThirdParty, Mediator::gam, ImagePlacementType::Banner, RichPlacementType::Banner, Kind::None, {}},
      {CreativeType::ThirdParty, Mediator::admob, ImagePlacementType::Banner, RichPlacementType::Banner, Kind::None, {}},
      {CreativeType::ThirdParty, Mediator::applovin, ImagePlacementType::Banner, RichPlacementType::Banner, Kind::None,
       {}},
      {CreativeType::ThirdParty, Mediator::unknown, ImagePlacementType::Banner, RichPlacementType::Banner, Kind::None,
       {}},
      {CreativeType::None, Mediator::gam, ImagePlacementType::Banner, RichPlacementType::Banner, Kind::None, {}},
      {CreativeType::Video, Mediator::gam, ImagePlacementType::Banner, RichPlacementType::Banner, Kind::None, {}},
      {CreativeType::Dap, Mediator::gam, ImagePlacementType::Banner, RichPlacementType::Banner, Kind::None, {}},
      {CreativeType::Dap_With_FullScreen_Ad, Mediator::gam, ImagePlacementType::Banner, RichPlacementType::Banner,
       Kind::None, {}},
      {CreativeType::Qac_Configuration, Mediator::gam, ImagePlacementType::Banner, RichPlacementType::Banner,
       Kind::None, {}},
  };
  for (const Case& test : cases) {
    // The capture belongs to one case, so lines logged by an earlier case are not counted again.
    stavo::ConsoleCapture console;
    auto parameters = Parameters();
    parameters->MediatorType = test.mediator;
    const auto controller = std::make_shared<ProbeController>(parameters);
    const auto item = Item(4, SlotType::Interstitial, test.creative, 1);

    const std::shared_ptr<ICreativeAdapter> adapter = controller->CreateCreativeAdapter(item, test.image, test.rich);

    const std::string name = std::string(sys::EnumNames<CreativeType>::Name(test.creative)) + " under " +
                             std::string(NameOf(test.mediator));
    // A dynamic_cast of a null pointer gives null, so a missing adapter falls through all three
    // checks to None.
    const Kind made = dynamic_cast<ImageCreativeAdapter*>(adapter.get()) != nullptr               ? Kind::Image
                      : dynamic_cast<MraidCreativeAdapter*>(adapter.get()) != nullptr             ? Kind::Rich
                      : dynamic_cast<ConsentManagementCreativeAdapter*>(adapter.get()) != nullptr ? Kind::Consent
                                                                                                  : Kind::None;
    EXPECT_EQ(made, test.kind) << name;
    // An adapter of some other class would also have ended as None above. Comparing with null
    // separately keeps that from passing as "no adapter".
    EXPECT_EQ(adapter != nullptr, test.kind != Kind::None) << name;
    // Only the expected part of a matching line is collected, so text around it in the console
    // line does not matter.
    std::vector<std::string> lines;
    for (const std::string& line : console.Texts()) {
      for (const std::string& expected : test.lines) {
        if (line.find(expected) != std::string::npos) lines.push_back(expected);
      }
    }
    EXPECT_EQ(lines, test.lines) << name;
    // The comparison above passes over lines that match nothing, so the total count is needed to
    // catch an unexpected extra message.
    EXPECT_EQ(console.Texts().size(), test.lines.size()) << name;
    if (adapter) adapter->DestroyAd();
  }
  // Two rows ask for an image creative but only one gives an image placement. The single call
  // shows that the refused row never reached the platform helper. The placement arrives there as
  // its name, "Banner".
  EXPECT_EQ(sdk_.Helper().CallTextsOf("createImageCreativeAdapter").size(), 1U);
  EXPECT_THAT(sdk_.Helper().CallTextsOf("createImageCreativeAdapter")[0], HasSubstr(R"(, "Banner"))"));
  EXPECT_THAT(sdk_.Helper().CallTextsOf("createMraidCreativeAdapter")[0], HasSubstr(R"(, "Interstitial"))"));
}

TEST(AdSlotControllerBaseTest, TheUserInformationCarriesTheLineItemTheControllerAndTheReportService) {
  // The controller has to be owned by a shared_ptr, because the map hands it out as a weak pointer
  // that is locked further down.
  const auto controller = std::make_shared<ProbeController>(Parameters());
  const auto item = Item(4, SlotType::Interstitial, CreativeType::ThirdParty, 1);

  const Base::UserInfoMap userInfo = controller->CreateUserInfoMap(item);

  // ElementsAre fixes the number and the order of entries as well, so a further key in the base
  // map would fail here.
  EXPECT_THAT(userInfo, ElementsAre(Pair("CreativeAdapterAd", _), Pair("CreativeAdapterDelegate", _),
                                    Pair("CreativeAdapterReportService", _)));
  ASSERT_NE(userInfo.at("CreativeAdapterAd").As<std::shared_ptr<LineItem>>(), nullptr);
  // The shared pointers are compared, not the contents, so the map must carry this very line item
  // and not a copy.
  EXPECT_EQ(*userInfo.at("CreativeAdapterAd").As<std::shared_ptr<LineItem>>(), item);
  // The delegate is stored as a weak pointer, so the map does not keep the controller alive. The
  // read must name exactly this type, otherwise As gives null.
  const auto* delegate = userInfo.at("CreativeAdapterDelegate").As<std::weak_ptr<ICreativeAdapterDelegate>>();
  ASSERT_NE(delegate, nullptr);
  EXPECT_EQ(delegate->lock().get(), static_cast<ICreativeAdapterDelegate*>(controller.get()));
}

TEST(AdSlotControllerBaseTest, ImpressionDataIsRaisedWithTheControllerAsSender) {
  const ProbeController controller(Parameters());

  const Base* sender = nullptr;
  std::optional<std::string> slotName;
  // The event is static and shared by all controllers, and the listener writes to local variables
  // by reference. It therefore has to be removed before the test returns.
  const sys::SubscriptionId id = Base::OnTrackImpressionData.Subscribe(
      [&](const Base* from, const AdImpressionData& data) {
        sender = from;
        // The details are optional in the event data, so they are checked before the slot name is
        // read.
        slotName = data.impressionDetails ? data.impressionDetails->slotName : std::nullopt;
      });
  AdImpressionDetails details;
  details.slotName = "inter_level";
  controller.InvokeOnTrackImpressionData(AdImpressionData(details, std::nullopt));
  Base::OnTrackImpressionData.Unsubscribe(id);

  EXPECT_EQ(sender, &controller);
  EXPECT_EQ(slotName, std::optional<std::string>("inter_level"));
}

}  // namespace
}  // namespace Qalvi::QADE
