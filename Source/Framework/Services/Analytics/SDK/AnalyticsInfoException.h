/*
 * Defines an exception that can wrap an inner one and carries either the caller's message or a
 * fixed connectivity note.
 */
#pragma once

#include <exception>
#include <string>
#include <utility>

#include "Base/Exception.h"

namespace TovelGames::Framework::Services::Analytics::SDK {

// The SDK's exception; raised for data collection only.
class AnalyticsInfoException : public sys::Exception {
 public:
  static constexpr const char* ConnectivityMessage =
      "This exception is logged for data collection only; it is most likely a connectivity problem of the "
      "HTTP/2 client adapter.";

  explicit AnalyticsInfoException(std::string message, std::exception_ptr inner = nullptr)
      : sys::Exception(std::move(message), std::move(inner)) {}
  // Takes only the cause and supplies the fixed message, so it suits connectivity failures alone;
  // other causes need the constructor with a message.
  explicit AnalyticsInfoException(std::exception_ptr inner) : sys::Exception(ConnectivityMessage, std::move(inner)) {}

  std::string TypeFullName() const override {
    return "TovelGames.Framework.Services.Analytics.SDK.AnalyticsInfoException";
  }
};

}  // namespace TovelGames::Framework::Services::Analytics::SDK
