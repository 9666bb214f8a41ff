// The native ad SDK's messages over fuzzed text. The JSON form: a text that is no JSON object reads as
// none; a message that reads writes an object that reads back to the same message. The colon and bar
// forms: the pieces joined again give the text. The hash text: a handle made from it has no object,
// and its hash written as decimal text makes a handle with the same hash.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Sdk/Ads/Native/NativeAdMessage.h"
#include "Sdk/Ads/Native/NativeHandle.h"
#include "fuzz/Support/FuzzSupport.h"

namespace {

using namespace Plovix::Fuzz;
using Qalvi::QADE::NativeAdMessage;
using Qalvi::QADE::NativeHandle;

void CheckJsonForm(const std::string& text) {
  const std::optional<NativeAdMessage> message = NativeAdMessage::CreateFromJson(text);
  if (!message) return;
  const std::string written = message->ToString();
  const std::optional<NativeAdMessage> reread = NativeAdMessage::CreateFromJson(written);
  Require(reread.has_value(), "a written message reads");
  Require(reread->ToString() == written, "a written message reads back to itself");
  if (message->loadedAdDetails) Require(!message->loadedAdDetails->IsNull(), "empty details read as none");
}

void CheckSplit(std::string_view text, char separator) {
  const std::vector<std::string> pieces = Qalvi::QADE::SplitNativeMessage(text, separator);
  std::string joined;
  for (std::size_t index = 0; index < pieces.size(); ++index) {
    if (index > 0) joined += separator;
    joined += pieces[index];
  }
  Require(joined == text, "the pieces of a message joined again give the message");
}

void CheckHashText(const std::optional<std::string>& text) {
  const std::optional<NativeHandle> handle = NativeHandle::CreateWithNativeMessage(text);
  if (!handle) return;
  Require(!handle->HasObject(), "a handle from a message has no object");
  const std::optional<NativeHandle> again = NativeHandle::CreateWithNativeMessage(std::to_string(handle->GetHashCode()));
  Require(again && again->Equals(*handle), "a hash written as text reads back to the same hash");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SilenceConsole();
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckJsonForm(text);
  CheckSplit(text, ':');
  CheckSplit(text, '|');
  CheckHashText(text);
  if (const auto message = NativeAdMessage::CreateFromJson(text)) CheckHashText(message->objectHashCode);
  return 0;
}
