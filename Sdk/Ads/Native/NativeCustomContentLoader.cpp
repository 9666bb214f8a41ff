/*
 * Wraps one Java loader object and turns the bar-separated messages about it into typed events.
 * The first piece of a message finds the registered loader, the message type picks the event, and
 * the arguments are built only if that event has a listener. For loaded content,
 * CreateCustomContent splits the message again and decodes its items. A loader has to be entered
 * in the registry by Create before messages can reach it, and disposing takes it out again.
 */
#include "Sdk/Ads/Native/NativeCustomContentLoader.h"

#include <vector>

#include "Base/Base64.h"
#include "Base/Exception.h"
#include "Base/Utf16.h"
#include "Sdk/Ads/Engine/AdLogger.h"
#include "Sdk/Ads/Native/CustomContent.h"
#include "Sdk/Ads/Native/NativeAdMessage.h"
#include "Sdk/Ads/Native/NativeInterface.h"

namespace Qalvi::QADE {

namespace {

// The event, when anyone listens, with the arguments `make` builds.
template <class Event, class Make>
void RaiseIfHeard(Event& event, const CustomContentLoader* sender, Make make) {
  // Tested before `make` runs, so without a listener no item is decoded and no content object is
  // made that nobody would own.
  if (event.Count() == 0) return;
  event.Raise(sender, make());
}

}  // namespace

std::shared_ptr<NativeCustomContentLoader> NativeCustomContentLoader::Create() {
  std::shared_ptr<NativeCustomContentLoader> loader(new NativeCustomContentLoader());
  loader->handle_ = NativeInterface::CallStatic<NativeHandle>(NativeInterface::CreateCustomContentLoaderMethod);
  // Comes after the handle is stored, because the handle is the key messages are matched by.
  loader->registration_.Enter(loader->handle_, loader);
  return loader;
}

void NativeCustomContentLoader::RaiseEventForNativeMessage(const std::optional<std::string>& message,
                                                           std::int32_t type) {
  if (!message || message->empty()) {
    AdLogger::Warning("CustomContentLoader RaiseEventForNativeMessage has invalid message");
    return;
  }
  const std::vector<std::string> pieces = SplitNativeMessage(*message, '|');
  const auto loader = Registry::Find(pieces[0]);
  if (!loader) return;
  const std::size_t count = pieces.size();
  try {
    switch (static_cast<NativeMessageType>(type)) {
      case NativeMessageType::ContentLoaded:
        RaiseIfHeard(loader->ContentLoaded, loader.get(), [&] {
          // A message without a slot piece still raises the event, with default arguments.
          if (count < 2) return ContentLoadedEventArgs{};
          // Gets the whole message, not the pieces, because it splits the text itself and skips
          // the first two.
          ContentLoadedEventArgs args = loader->CreateCustomContent(message);
          args.adSlotName = pieces[1];
          return args;
        });
        break;
      case NativeMessageType::ContentFailedToLoad:
        RaiseIfHeard(loader->ContentFailedToLoad, loader.get(), [&] {
          ContentLoadedEventArgs args;
          // Hash, slot and error text are needed; further pieces are ignored.
          if (count >= 3) {
            args.adSlotName = pieces[1];
            args.errorMessage = pieces[2];
          }
          return args;
        });
        break;
      case NativeMessageType::HandledClick:
        RaiseIfHeard(loader->HandledClick, loader.get(), [&] {
          ClickEventArgs args;
          // Exactly hash, slot, line item and URL. With another count the event is still raised,
          // but its arguments keep their defaults.
          if (count == 4) {
            args.adSlotName = pieces[1];
            args.lineItemId = pieces[2];
            args.urlString = pieces[3];
          }
          return args;
        });
        break;
      case NativeMessageType::FailedHandleClick:
        RaiseIfHeard(loader->FailedHandleClick, loader.get(), [&] {
          ClickEventArgs args;
          // The layout of a handled click with the error text as a fifth piece.
          if (count == 5) {
            args.adSlotName = pieces[1];
            args.lineItemId = pieces[2];
            args.urlString = pieces[3];
            args.errorMessage = pieces[4];
          }
          return args;
        });
        break;
    }
  } catch (const sys::FormatException&) {
    // An item that is not lineItemId:slotName:Base64: the message is not routed.
  }
}

CustomContentLoader::ContentLoadedEventArgs NativeCustomContentLoader::CreateCustomContent(
    const std::optional<std::string>& message) {
  const std::vector<std::string> pieces = SplitNativeMessage(message.value_or(""), '|');
  // Every item is read before any is made, so that a bad one leaves no item to leak.
  struct Item {
    std::string lineItemId;
    std::string slotName;
    std::string payload;
  };
  std::vector<Item> read;
  // Starts behind the hash and the slot. For example, 77|home|5:home:e30= yields one item with
  // line item 5, slot home and the payload {}. A message with nothing after the slot yields an
  // empty list.
  for (std::size_t index = 2; index < pieces.size(); ++index) {
    const std::vector<std::string> parts = SplitNativeMessage(pieces[index], ':');
    // Parts after the third are ignored. The payload itself cannot be cut here, as the Base64
    // alphabet has no colon.
    if (parts.size() < 3) throw sys::FormatException("A custom-content item is not lineItemId:slotName:payload.");
    const std::vector<std::uint8_t> bytes = sys::FromBase64(parts[2]);
    read.push_back({parts[0], parts[1],
                    sys::ToWellFormedUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))});
  }
  std::vector<std::shared_ptr<CustomContentBase>> items;
  items.reserve(read.size());
  for (auto& item : read) {
    // Has to stay before the next statement, which moves the payload out of `item`.
    AdLogger::Info(item.payload);
    // Each item is given a shared pointer to this loader, so the loader must itself be owned by
    // one, as Create ensures.
    items.push_back(std::make_shared<CustomContent>(shared_from_this(), std::move(item.lineItemId),
                                                    std::move(item.slotName), std::move(item.payload)));
  }
  ContentLoadedEventArgs args;
  args.customContents = std::move(items);
  return args;
}

void NativeCustomContentLoader::loadCustomContent(const std::optional<std::string>& adSlotName) {
  // Recorded even when there is no Java object, so SlotName names the requested slot although
  // nothing is loaded.
  slotName_ = adSlotName;
  if (!handle_.HasObject()) return;
  NativeInterface::CallStatic(NativeInterface::LoadCustomContentMethod, NativeInterface::CurrentActivity(), handle_,
                              adSlotName);
}

void NativeCustomContentLoader::Dispose(bool disposing) {
  // Dispose(false) returns without setting the flag, so a later Dispose(true) still does the full
  // work; after that, further calls do nothing.
  if (disposed_ || !disposing) return;
  if (handle_.HasObject()) NativeInterface::CallStatic(NativeInterface::DestroyCustomContentLoaderMethod, handle_);
  // Runs with or without a Java object, and after the destroy call, which still needs the handle.
  registration_.Leave(handle_);
  disposed_ = true;
}

}  // namespace Qalvi::QADE
