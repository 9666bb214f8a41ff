// The platform helper stand-in's peers: creatives, containers and dialogs, and their messages.
#include <algorithm>
#include <array>
#include <cctype>
#include <nlohmann/json.hpp>
#include <utility>

#include "Engine/AdSdk/NativePlatformHelperStandIn.h"
#include "Engine/Host/Engine.h"
#include "Engine/Java/JavaInstance.h"

namespace stavo {
namespace {

// These names serve both the list of methods to register and the comparisons in HandleDrawing, so
// a name changed here changes in both places together.
constexpr std::string_view kCreateMraid = "createMraidCreativeAdapter";
constexpr std::string_view kCreateImage = "createImageCreativeAdapter";
constexpr std::string_view kLoad = "loadAdCreativeAdapter";
constexpr std::string_view kShow = "showAdCreativeAdapter";
constexpr std::string_view kCloseAllowedUpdate = "isCloseAllowedUpdateCreativeAdapter";
constexpr std::string_view kIsTranslucent = "isAdTranslucentCreativeAdapterMethod";
constexpr std::string_view kRequestClose = "requestCloseCreativeAdapter";
constexpr std::string_view kVisible = "onAdVisibleCreativeAdapter";
constexpr std::string_view kHidden = "onAdHiddenCreativeAdapter";
constexpr std::string_view kDestroy = "destroyAdCreativeAdapter";
constexpr std::string_view kCreateContainer = "createInterstitialAdContainer";
constexpr std::string_view kCloseContainer = "closeAdContainer";
constexpr std::string_view kCreateDialog = "createConfirmationDialog";
constexpr std::string_view kShowDialog = "showConfirmationDialog";

// Every method of the helper besides its set-up and its facts.
constexpr std::array kDrawingMethods{
    kCreateMraid,
    kCreateImage,
    kLoad,
    kShow,
    kCloseAllowedUpdate,
    kIsTranslucent,
    kVisible,
    kHidden,
    std::string_view("onCloseAllowedChangedCreativeAdapter"),
    kRequestClose,
    kDestroy,
    kCreateContainer,
    kCloseContainer,
    kCreateDialog,
    kShowDialog,
    std::string_view("dismissConfirmationDialog"),
    std::string_view("showProgressDialog"),
    std::string_view("dismissProgressDialog"),
};

// The hash code of a peer; 0 for anything else.
std::int32_t HashOf(const JavaValue& value) {
  // Two cases lead to 0: a value of another kind, and an object value whose pointer is empty.
  const auto* object = std::get_if<std::shared_ptr<JavaInstance>>(&value);
  return object != nullptr && *object ? (*object)->HashCode() : 0;
}

// A missing argument counts as hash 0. Counting starts at 1, so a lookup in creatives_ finds
// nothing for it unless a test handed out 0 itself.
std::int32_t PeerHash(const JavaArgs& args, std::size_t index) { return index < args.size() ? HashOf(args[index]) : 0; }

std::string TextArg(const JavaArgs& args, std::size_t index) {
  if (index >= args.size()) return {};
  const auto* text = std::get_if<std::string>(&args[index]);
  return text != nullptr ? *text : std::string();
}

// The slot type named by a line-item description ("Interstitial", "Rewarded", …); empty without one.
std::string SlotType(const std::string& lineItemJson) {
  // With exceptions turned off, malformed or empty text parses to a discarded value. That is not
  // an object, so it leaves by the same check as an array or a number would.
  const auto lineItem = nlohmann::json::parse(lineItemJson, nullptr, false);
  if (!lineItem.is_object()) return {};
  const auto type = lineItem.find("type");
  return type != lineItem.end() && type->is_string() ? type->get<std::string>() : std::string();
}

std::string Lower(std::string text) {
  // The character goes through unsigned char because std::tolower is undefined for negative
  // values, which plain char can hold for non-ASCII bytes.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

std::span<const std::string_view> NativePlatformHelperStandIn::DrawingMethods() { return kDrawingMethods; }

// Compares the name with each known method in turn; at most one of them matches. The create and
// query methods return at once. The others do their work and fall through to the null answer at
// the end, as do listed methods with no branch here, such as dismissProgressDialog.
JavaValue NativePlatformHelperStandIn::HandleDrawing(std::string_view method, const JavaArgs& args) {
  if (method == kCreateMraid || method == kCreateImage) {
    JavaValue peer = CreatePeer(method, method == kCreateMraid ? kMraidPeer : kImagePeer);
    if (!std::holds_alternative<std::monostate>(peer)) {
      const std::string slotType = SlotType(TextArg(args, 1));
      // The label uses the line item's type, or the placement when there is none: an MRAID
      // creative with type "Interstitial" becomes "rich interstitial", and one without a type in
      // placement "Banner" becomes "rich banner". Rewarded and banner are compared before
      // lowering, so their case matters. Assigning the whole entry also resets the flags of an
      // earlier creative with the same hash.
      creatives_[HashOf(peer)] = {
          (method == kCreateMraid ? "rich " : "image ") + Lower(slotType.empty() ? TextArg(args, 2) : slotType),
          slotType == "Rewarded", TextArg(args, 2) == "Banner"};
    }
    return peer;
  }
  // Loading passes the activity first, so its peer is argument 1; showing passes the creative at 0
  // and the container at 1.
  if (method == kLoad) LoadCreative(PeerHash(args, 1));
  if (method == kShow) ShowCreative(PeerHash(args, 0), PeerHash(args, 1));
  if (method == kCloseAllowedUpdate) {
    // A missing or non-boolean flag is ignored rather than read as false.
    const auto* allowed = args.size() > 1 ? std::get_if<bool>(&args[1]) : nullptr;
    if (allowed != nullptr) AllowClosing(PeerHash(args, 0), *allowed);
  }
  // Hiding and destroying both arrive as not visible. The entry in creatives_ stays, so either
  // call may repeat.
  if (method == kVisible || method == kHidden || method == kDestroy) {
    ShowBannerCreative(PeerHash(args, 0), method == kVisible);
  }
  if (method == kIsTranslucent) return false;
  if (method == kRequestClose) PostAbout("OnCreativeAdapterRequestClose", PeerHash(args, 0));
  if (method == kCreateContainer) {
    JavaValue peer = CreatePeer(method, kContainerPeer);
    // When containers are scripted not to answer, the caller still gets its peer; only the two
    // messages are left out.
    if (!std::holds_alternative<std::monostate>(peer) && containersAnswer_) {
      const std::int32_t hash = HashOf(peer);
      // These are posted before the caller has the peer in hand. That works because delivery waits
      // for a later frame, when the caller can already match the hash code.
      PostAbout("OnAdContainerCreated", hash);
      PostAbout("OnAdContainerVisible", hash);
    }
    return peer;
  }
  if (method == kCloseContainer) CloseContainer(PeerHash(args, 0));
  if (method == kCreateDialog) return CreatePeer(method, kDialogPeer);
  if (method == kShowDialog && dialogAnswer_ != DialogAnswer::Silent) {
    PostAbout(dialogAnswer_ == DialogAnswer::Positive ? "OnConfirmationDialogPositiveButton"
                                                      : "OnConfirmationDialogNegativeButton",
              PeerHash(args, 0));
  }
  return JavaValue();
}

JavaValue NativePlatformHelperStandIn::CreatePeer(std::string_view method, std::string_view kind) {
  // Each request is used up by one create call, so asking twice for the same method makes two
  // calls answer null. A null answer leaves the hash counter and any hash override for the next
  // real peer.
  if (const auto asked = std::find(nullCreates_.begin(), nullCreates_.end(), method); asked != nullCreates_.end()) {
    nullCreates_.erase(asked);
    return JavaValue();
  }
  // An override does not advance the counter. After a first peer with hash 1, an override of 1
  // gives the second peer 1 as well, and the third gets 2.
  const std::int32_t hash = nextHashOverride_ ? *nextHashOverride_ : nextHash_++;
  nextHashOverride_.reset();
  auto peer = MakeJavaInstance(std::string(kind));
  peer->Members().SetMethod("hashCode", [hash](const JavaArgs&) { return JavaValue(hash); });
  peers_.push_back({hash, std::string(kind)});
  return peer;
}

std::int32_t NativePlatformHelperStandIn::LastPeer(std::string_view kind) const {
  for (auto peer = peers_.rbegin(); peer != peers_.rend(); ++peer) {
    if (peer->kind == kind) return peer->hash;
  }
  return 0;
}

void NativePlatformHelperStandIn::ScriptLoadAnswer(LoadAnswer answer, std::string failedMessage) {
  loadAnswer_ = answer;
  failedMessage_ = std::move(failedMessage);
}

void NativePlatformHelperStandIn::LoadCreative(std::int32_t creative) {
  const auto found = creatives_.find(creative);
  // A silent answer leaves loadAnswered unset, so loading the same creative again after the script
  // changes can still be answered. A failure does count as the answer: that peer never reports a
  // load afterwards.
  if (found == creatives_.end() || found->second.loadAnswered || loadAnswer_ == LoadAnswer::Silent) return;
  found->second.loadAnswered = true;
  if (loadAnswer_ == LoadAnswer::Loaded) {
    PostAbout("OnCreativeAdapterAdLoaded", creative);
  } else {
    // Building the member through the JSON library escapes quotes and line breaks in the scripted
    // text.
    PostAbout("OnCreativeAdapterAdFailedToLoad", creative, nlohmann::json{{"failedMessage", failedMessage_}}.dump());
  }
}

void NativePlatformHelperStandIn::ShowCreative(std::int32_t creative, std::int32_t container) {
  const auto found = creatives_.find(creative);
  // A closed container is not recorded for the creative either, so a later permission to close has
  // nothing new to act on.
  if (found == creatives_.end() || closedContainers_.contains(container)) return;
  // Recorded with or without a screen, because AllowClosing needs it to know which container the
  // player would close.
  found->second.container = container;
  if (creativeScreen_) {
    creativeScreen_->ShowCreative(container, found->second.label, [this, container] { RequestUserClose(container); });
  }
}

void NativePlatformHelperStandIn::AllowClosing(std::int32_t creative, bool allowed) {
  const auto found = creatives_.find(creative);
  if (found == creatives_.end()) return;
  CreativeState& state = found->second;
  // Credit comes before the container check, so a rewarded creative is credited even when it was
  // never shown or its container is already closed. It is also posted ahead of any close request
  // made below.
  if (allowed && state.rewarded && rewardsWhenClosable_ && !state.credited) {
    state.credited = true;
    PostAbout("OnCreativeAdapterIncentivizedAdCredit", creative);
  }
  // Container 0 means the creative has not been shown.
  if (state.container == 0 || closedContainers_.contains(state.container)) return;
  if (creativeScreen_) {
    // A screen is told of both allowing and forbidding, since its player decides when to close.
    // Without one, only permission has an effect.
    creativeScreen_->SetCloseAllowed(state.container, allowed);
  } else if (allowed && closesWhenAllowed_ && !state.closedByPlayer) {
    // Set before the request so that a repeated permission does not make the player ask twice.
    state.closedByPlayer = true;
    RequestUserClose(state.container);
  }
}

void NativePlatformHelperStandIn::ShowBannerCreative(std::int32_t creative, bool visible) {
  const auto found = creatives_.find(creative);
  if (found == creatives_.end() || !found->second.banner || !creativeScreen_) return;
  if (visible) {
    creativeScreen_->ShowBanner(creative, found->second.label);
  } else {
    creativeScreen_->RemoveBanner(creative);
  }
}

void NativePlatformHelperStandIn::CloseContainer(std::int32_t container) {
  // The insert tells whether the hash is new to the set, so a second close neither touches the
  // screen nor posts another message.
  if (!closedContainers_.insert(container).second) return;
  if (creativeScreen_) creativeScreen_->RemoveCreative(container);
  PostAbout("OnAdContainerDestroyed", container);
}

void NativePlatformHelperStandIn::RequestUserClose(std::int32_t container) {
  // Only reports the wish. The container stays open until closeAdContainer is called for it.
  PostAbout("OnUserRequestedClose", container);
}

void NativePlatformHelperStandIn::PostAbout(std::string message, std::int32_t peer, std::string_view members,
                                            HashForm form, double delaySeconds) {
  // The ordered form keeps hashCode first and the extra members in their given order: peer 3 with
  // {"failedMessage":"x"} gives {"hashCode":3,"failedMessage":"x"}, or "3" in quotes for the text
  // form.
  nlohmann::ordered_json text = nlohmann::ordered_json::object();
  if (form == HashForm::Number) {
    text["hashCode"] = peer;
  } else {
    text["hashCode"] = std::to_string(peer);
  }
  const auto extra = nlohmann::ordered_json::parse(members, nullptr, false);
  // Members that do not parse to an object are dropped and the message still goes out. A member
  // named hashCode replaces the one set above.
  if (extra.is_object()) {
    for (const auto& [key, value] : extra.items()) text[key] = value;
  }
  PostText(std::move(message), text.dump(), delaySeconds);
}

void NativePlatformHelperStandIn::PostText(std::string message, std::string text, double delaySeconds) {
  // Without a running engine there is no queue to post to, so the message is dropped.
  if (!Engine::Exists()) return;
  Engine::Current().GetNativeMessages().Post(std::string(kReceiverObjectName), std::move(message), std::move(text),
                                             delaySeconds);
}

}  // namespace stavo
