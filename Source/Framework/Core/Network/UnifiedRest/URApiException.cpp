/*
 * Chooses the exception's text: the caller's message when there is one, otherwise one made from
 * the API error.
 */
#include "Source/Framework/Core/Network/UnifiedRest/URApiException.h"

#include <utility>

#include "Base/Format.h"
#include "Source/Framework/Core/Network/RestCommon/HttpErrorName.h"

namespace TovelGames::Framework::Core::Network {
namespace {

std::string MessageOf(const URApiError& error, std::optional<std::string> message) {
  // An empty message counts as given and is used as it is.
  if (message) return std::move(*message);
  return sys::Format("{0} - {1}", ToString(error.ErrorType), error.ErrorMessage);
}

}  // namespace

// The base is built before apiError_, so MessageOf reads the error while it is still whole.
URApiException::URApiException(URApiError error, std::optional<std::string> message)
    : sys::Exception(MessageOf(error, std::move(message))), apiError_(std::move(error)) {}

URApiException::URApiException(std::string message) : sys::Exception(std::move(message)) {}

}  // namespace TovelGames::Framework::Core::Network
