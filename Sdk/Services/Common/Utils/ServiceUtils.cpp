#include "Sdk/Services/Common/Utils/ServiceUtils.h"

#include "Sdk/Core/Net/WebResult.h"

namespace Qalvi::Qdk::Services::Common::ServiceUtils {

bool IsNetworkConnectionProblemOrInternetIsUnreachable(const Core::Util::ErrorInfo<>& errorInfo) {
  using Core::Net::WebError;
  const auto* webError = errorInfo.Error().As<Core::Net::WebErrorInfo<WebError>>();
  if (!webError) return false;
  switch (webError->ErrorType()) {
    case WebError::NoInternet:
    case WebError::NoDns:
    case WebError::Timeout:
    case WebError::NetworkingError:
      return true;
    default:
      return false;
  }
}

ErrorHeaders ErrorHeaders::Of(const Core::Net::IWebResponse& response) {
  return {response.GetHeader(std::string(PbrErrorUtils::ErrorCategoryHeader)),
          response.GetHeader(std::string(PbrErrorUtils::ErrorMessageHeader))};
}

}  // namespace Qalvi::Qdk::Services::Common::ServiceUtils
