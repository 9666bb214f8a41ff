#include "Source/Framework/Services/Brisquel/FailedCallText.h"

#include "Base/LogRedaction.h"
#include "Source/Framework/Core/Network/RestCommon/HttpErrorName.h"

namespace TovelGames::Framework::Services::Brisquel {

std::string FailedCallText(std::string_view path, const std::shared_ptr<Core::Network::RestErrorResponse>& error) {
  const Core::Network::HttpError kind = error ? error->errorType : Core::Network::HttpError::Unknown;
  const std::string answer =
      error && error->rawResponse ? sys::LogRedaction::SizeAndFingerprint(*error->rawResponse) : std::string("none");
  return "POST " + std::string(path) + ", " + Core::Network::ToString(kind) + ", response " + answer;
}

}  // namespace TovelGames::Framework::Services::Brisquel
