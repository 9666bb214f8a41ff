#pragma once
// Answers that the request routines give without an exchange. They arrive one frame later, never
// inside the call that made the request.

#include <optional>
#include <string>

#include "Base/Exception.h"
#include "Engine/Routines/Routine.h"
#include "Source/Framework/Core/Network/Http/RequestData.h"
#include "Source/Framework/Core/Network/Http/ResponseData.h"

namespace TovelGames::Framework::Core::Network {

// Waits one frame, then hands `response` to the request's callback (if any). The request must outlive
// the routine: the routine that owns it waits for this one.
stavo::Routine AnswerOnNextFrame(const RequestData& request, ResponseData response);

// The answer to a request the engine refused to build (a header it will not send).
ResponseData RefusedRequestResponse(std::string reason);

// Builds an engine request; when the engine refuses its input (sys::ArgumentException), answers null
// and sets `refusal`, so that the call still ends in one answer.
template <class Build>
auto BuildOrRefuse(const Build& build, std::optional<ResponseData>& refusal) -> decltype(build()) {
  try {
    return build();
  } catch (const sys::ArgumentException& refused) {
    refusal = RefusedRequestResponse(refused.what());
    return nullptr;
  }
}

}  // namespace TovelGames::Framework::Core::Network
