/*
 * Carries the outcome of loading custom content and of handling a click on it, with a success and
 * a failure class for each. The classes derive from EventArgs without AdEventArgsBase, so they
 * hold no ad type and no stage.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Source/Framework/Services/Advertising/AdEventArgs/AdEventArgsBase.h"

namespace TovelGames::Framework::Services::Advertising::AdTypes {
// A forward declaration is enough for the shared pointers below; code that uses the items needs
// the full type.
class ICustomContent;
}

namespace TovelGames::Framework::Services::Advertising::AdEventArgs {

// The loaded items in the loader's order; none when the engine gave no list.
using CustomContentList = std::optional<std::vector<std::shared_ptr<AdTypes::ICustomContent>>>;

class CustomContentLoadEventArgs : public CustomContentLoadEventArgsBase {
 public:
  // An empty list and none are different results, so test for a value before iterating.
  CustomContentList Contents;

  CustomContentLoadEventArgs(CustomContentList contents, NullableText slotName)
      : CustomContentLoadEventArgsBase(std::move(slotName)), Contents(std::move(contents)) {}
};

// The message is kept as given, none included.
class CustomContentFailedToLoadEventArgs : public CustomContentLoadEventArgsBase {
 public:
  NullableText ErrorMessage;

  // The message comes before the slot name. Both have the same type, so swapped arguments still
  // compile.
  CustomContentFailedToLoadEventArgs(NullableText errorMessage, NullableText slotName)
      : CustomContentLoadEventArgsBase(std::move(slotName)), ErrorMessage(std::move(errorMessage)) {}
};

class CustomContentHandleClickEventArgs : public CustomContentClickEventArgsBase {
 public:
  CustomContentHandleClickEventArgs(NullableText slotName, NullableText lineItemId, NullableText urlString)
      : CustomContentClickEventArgsBase(std::move(slotName), std::move(lineItemId), std::move(urlString)) {}
};

class CustomContentFailedHandleClickEventArgs : public CustomContentClickEventArgsBase {
 public:
  NullableText ErrorMessage;

  // The message comes first again, ahead of the three texts that go to the base.
  CustomContentFailedHandleClickEventArgs(NullableText errorMessage, NullableText slotName, NullableText lineItemId,
                                          NullableText urlString)
      : CustomContentClickEventArgsBase(std::move(slotName), std::move(lineItemId), std::move(urlString)),
        ErrorMessage(std::move(errorMessage)) {}
};

}  // namespace TovelGames::Framework::Services::Advertising::AdEventArgs
