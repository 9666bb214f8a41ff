#include "Source/Framework/Core/Network/Http/DeferredAnswer.h"

#include <utility>

#include "Source/Framework/Core/Network/Http/AbstractHttpAdapter.h"

namespace TovelGames::Framework::Core::Network {

stavo::Routine AnswerOnNextFrame(const RequestData& request, ResponseData response) {
  co_yield stavo::NextFrame{};
  AbstractHttpAdapter::ProcessResponse(request, response);
}

ResponseData RefusedRequestResponse(std::string reason) {
  ResponseData response;
  response.ErrorType = HttpError::Client;
  response.ErrorMessage = std::move(reason);
  return response;
}

}  // namespace TovelGames::Framework::Core::Network
