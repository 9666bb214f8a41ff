#pragma once
// The argument objects of the advertising service's events: plain data the ad engine adapter fills
// and the game reads. Texts are nullable; a field no constructor sets stays none (false for flags).

#include <optional>
#include <string>

#include "Base/Event.h"
#include "Source/Framework/Services/Advertising/AdType.h"

namespace TovelGames::Framework::Services::Advertising::AdEventArgs {

using NullableText = std::optional<std::string>;

// The object that raised an ad event (the advertising service or its internal adapter); handlers
// only compare it by identity.
using AdEventSender = const void*;

// Every ad event is (sender, arguments).
template <class TArgs>
using AdEvent = sys::Event<AdEventSender, const TArgs&>;

// The common base of every event argument.
class EventArgs {
 public:
  virtual ~EventArgs() = default;
};

class AdEventArgsBase : public EventArgs {
 public:
  Advertising::AdType AdType{};
  // The engine's stage at which the event happened.
  NullableText Stage;
  NullableText SlotName;

 protected:
  AdEventArgsBase(Advertising::AdType adType, NullableText stage, NullableText slotName)
      : AdType(adType), Stage(std::move(stage)), SlotName(std::move(slotName)) {}
};

class AdFailedEventArgsBase : public AdEventArgsBase {
 public:
  NullableText ErrorMessage;

 protected:
  AdFailedEventArgsBase(Advertising::AdType adType, NullableText stage, NullableText slotName,
                        NullableText errorMessage)
      : AdEventArgsBase(adType, std::move(stage), std::move(slotName)), ErrorMessage(std::move(errorMessage)) {}
};

// Whether a failure's default message names the stage: every constructor that takes a stage or a
// slot does.
enum class StageForm { WithoutStage, WithStage };

// The failure bases compose a default message when they are given none.
class AdFailedToDisplayEventArgsBase : public AdFailedEventArgsBase {
 protected:
  AdFailedToDisplayEventArgsBase(Advertising::AdType adType, NullableText stage, NullableText slotName,
                                 NullableText errorMessage, StageForm form);
};

class AdFailedToLoadEventArgsBase : public AdFailedEventArgsBase {
 protected:
  AdFailedToLoadEventArgsBase(Advertising::AdType adType, NullableText stage, NullableText slotName,
                              NullableText errorMessage, StageForm form);
};

class AdFailedMemoryThresholdEventArgsBase : public AdFailedEventArgsBase {
 protected:
  AdFailedMemoryThresholdEventArgsBase(Advertising::AdType adType, NullableText stage, NullableText slotName,
                                       NullableText errorMessage, StageForm form);
};

class AdCreditEventArgsBase : public EventArgs {
 public:
  NullableText SlotName;
  NullableText SurfaceName;

 protected:
  AdCreditEventArgsBase(NullableText slotName, NullableText surfaceName)
      : SlotName(std::move(slotName)), SurfaceName(std::move(surfaceName)) {}
};

class CustomContentLoadEventArgsBase : public EventArgs {
 public:
  NullableText SlotName;

 protected:
  explicit CustomContentLoadEventArgsBase(NullableText slotName) : SlotName(std::move(slotName)) {}
};

class CustomContentClickEventArgsBase : public EventArgs {
 public:
  NullableText SlotName;
  NullableText LineItemId;
  NullableText UrlString;

 protected:
  CustomContentClickEventArgsBase(NullableText slotName, NullableText lineItemId, NullableText urlString)
      : SlotName(std::move(slotName)), LineItemId(std::move(lineItemId)), UrlString(std::move(urlString)) {}
};

}  // namespace TovelGames::Framework::Services::Advertising::AdEventArgs
