/*
 * Connects message names to handlers when the component is constructed. Messages for the runner
 * come from a table here; those for the ads are added by NativeAdMessageRoutes. After that an
 * arriving message goes straight to its handler, and the receiver itself takes no further
 * decision.
 */
#include "Sdk/Ads/Native/NativeMessageReceiver.h"

#include <string>
#include <string_view>

#include "Base/Object.h"
#include "Sdk/Ads/Native/AdsRunner.h"
#include "Sdk/Ads/Native/NativeAdMessageRoutes.h"

namespace Qalvi::QADE {

namespace {

// One table row: the name a message arrives under and the code AdsRunner gets for it.
struct RunnerMessage {
  std::string_view name;
  AdsRunner::NativeMessageType type;
};

// The names must match what the SDK sends, letter for letter. A new runner message needs a row
// here and a code in AdsRunner; the loop below does the rest.
constexpr RunnerMessage kRunnerMessages[] = {
    {"OnSessionStartSuccess", AdsRunner::NativeMessageType::SessionStartSuccess},
    {"OnSessionStartFailure", AdsRunner::NativeMessageType::SessionStartFailure},
    {"OnMediatorSdkInitializationFinished", AdsRunner::NativeMessageType::MediatorSdkInitializationFinished},
    {"OnRequestIDFATrackingAuthorizationCompletion",
     AdsRunner::NativeMessageType::RequestIDFATrackingAuthorizationCompletion},
    {"OnDidTrackImpression", AdsRunner::NativeMessageType::DidTrackImpression},
    {"OnDidTrackImpressionData", AdsRunner::NativeMessageType::DidTrackImpressionData},
    {"OnAuthSessionFetchSuccess", AdsRunner::NativeMessageType::AuthSessionFetchSuccess},
    {"OnAuthSessionFetchFailure", AdsRunner::NativeMessageType::AuthSessionFetchFailure},
    {"OnMakeTrackCall", AdsRunner::NativeMessageType::MakeTrackCall},
};

// A message's text; an empty one for a value that is not text.
std::string TextOf(const sys::Object& value) {
  // As gives a null pointer when the value holds another type, so such a message still reaches the
  // runner, with empty text.
  const auto* text = value.As<std::string>();
  return text ? *text : std::string();
}

}  // namespace

NativeMessageReceiver::NativeMessageReceiver() {
  for (const auto& message : kRunnerMessages) {
    // The handler keeps its own copy of the code. "OnAuthSessionFetchFailure" with the text "x"
    // thus becomes RaiseEventForNativeMessage("x", AuthSessionFetchFailure).
    RegisterMessage(std::string(message.name), [type = message.type](const sys::Object& value) {
      AdsRunner::RaiseEventForNativeMessage(TextOf(value), type);
    });
  }
  NativeAdMessageRoutes::Register(*this);
}

}  // namespace Qalvi::QADE
