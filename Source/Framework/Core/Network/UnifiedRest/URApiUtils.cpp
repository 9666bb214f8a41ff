#include "Source/Framework/Core/Network/UnifiedRest/URApiUtils.h"

#include <utility>

#include "Base/Object.h"
#include "Base/PercentEncoding.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Core/Network/RestCommon/RestLogText.h"
#include "Source/Framework/Core/Network/UnifiedRest/UriBuilderExtension.h"

namespace TovelGames::Framework::Core::Network {
namespace {

const Logging::Logger& Log() { return Logging::Logger::Factory::Create<URApiUtils>(); }

void LogAdding(const std::string& name, std::string_view url) {
  Log().Debug("Adding URL '" + name + "' parameter to url: " + std::string(url));
}

bool IsPlaceholderNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
         c == '[' || c == ']';
}

// "${name}" not preceded by another "$".
bool HasLeftoverPlaceholder(std::string_view url) {
  for (std::size_t start = url.find("${"); start != std::string_view::npos; start = url.find("${", start + 1)) {
    if (start > 0 && url[start - 1] == '$') continue;
    std::size_t end = start + 2;
    while (end < url.size() && IsPlaceholderNameChar(url[end])) ++end;
    if (end > start + 2 && end < url.size() && url[end] == '}') return true;
  }
  return false;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::variant<std::string, URUrlInjectionFailure> URApiUtils::InjectParametersToUrl(const URBaseRequest& request,
                                                                                    std::string_view url) {
  const Members members = request.MarkedProperties();
  for (const URRequestProperty& member : members) {
    const std::optional<std::string> value = member.TextValue();
    if (!value || !sys::IsDotOrEmptySegment(*value)) continue;
    for (const URIncompleteUrlParameterAttribute& attribute : member.UrlParameters()) {
      Log().Error("The value of the URL parameter '" + attribute.Name() + "' would move the path: " + std::string(url));
      return URUrlInjectionFailure{"Invalid URL. Cannot make a request: the value of '" + attribute.Name() +
                                   "' is empty, \".\" or \"..\""};
    }
  }
  const std::string filled = InjectIncompleteUrlParametersToUrl(members, std::string(url));
  if (HasLeftoverPlaceholder(filled)) {
    Log().Error("There are still some variables that should have been injected: " + filled);
    return URUrlInjectionFailure{"URL variable injection has failed. No need to make a request at this point."};
  }
  return InjectUrlQueryParametersToUrl(members, filled);
}

std::string URApiUtils::InjectIncompleteUrlParametersToUrl(const Members& members, std::string url) {
  for (const URRequestProperty& member : members) {
    for (const URIncompleteUrlParameterAttribute& attribute : member.UrlParameters()) {
      LogAdding(attribute.Name(), url);
      // One path segment each: a value cannot add segments, a query or a fragment.
      ReplaceAll(url, "${" + attribute.Name() + "}", sys::PercentEncodePathSegment(member.TextValue().value_or("")));
    }
  }
  return url;
}

std::variant<std::string, URUrlInjectionFailure> URApiUtils::InjectUrlQueryParametersToUrl(const Members& members,
                                                                                            std::string_view url) {
  std::variant<UriBuilder, std::string> parsed = UriBuilder::Parse(url);
  if (const std::string* reason = std::get_if<std::string>(&parsed)) {
    return URUrlInjectionFailure{"Invalid URL. Cannot make a request: " + *reason};
  }
  UriBuilder& builder = std::get<UriBuilder>(parsed);
  for (const URRequestProperty& member : members) {
    const std::optional<std::string> value = member.TextValue();
    if (!value) continue;
    for (const URUrlQueryParameterAttribute& attribute : member.QueryParameters()) {
      LogAdding(attribute.Name(), builder.ToString());
      UriBuilderExtension::AddQueryComponent(builder, attribute.Name(), *value);
    }
  }
  return UriBuilderExtension::ToFixedString(builder);
}

void URApiUtils::SetHeaderParameters(const URBaseRequest& request, HttpHeaders& headers) {
  SetHeaderParameters(request.MarkedProperties(), headers);
}

void URApiUtils::SetHeaderParameters(const Members& members, HttpHeaders& headers) {
  for (const URRequestProperty& member : members) {
    const std::optional<std::string> value = member.TextValue();
    if (!value) continue;
    for (const URIncompleteUrlParameterAttribute& attribute : member.UrlParameters()) {
      if (attribute.IncludeInHeaders()) AppendHeaderParameter(headers, attribute.Name(), *value);
    }
    for (const URUrlQueryParameterAttribute& attribute : member.QueryParameters()) {
      if (attribute.IncludeInHeaders()) AppendHeaderParameter(headers, attribute.Name(), *value);
    }
    for (const URHeaderParameterAttribute& attribute : member.HeaderParameters()) {
      AppendHeaderParameter(headers, attribute.Name(), *value);
    }
  }
}

void URApiUtils::AppendHeaderParameter(HttpHeaders& headers, const std::string& name,
                                       const std::string& value) {
  if (const std::string* old = headers.Find(name)) {
    Log().Warn("Header attribute '" + name + "' already in the header. Overwriting the value. (Old='" + *old +
               "' New='" + value + "')");
  }
  headers.Set(name, value);
}

std::string URApiUtils::CreateCallLogString(std::string_view serviceName, std::string_view httpMethod,
                                            std::string_view apiEndpoint, std::string_view endpointUrl,
                                            std::string_view requestData, std::string_view sdkVersion, bool isCached,
                                            const HttpHeaders& headers, std::optional<float> timeout) {
  std::string text = CallLogText(serviceName, httpMethod, apiEndpoint, endpointUrl, requestData, sdkVersion) +
                     LogLine("-- Cached Request   : ", isCached ? "True" : "False") +
                     LogLine("-- Timeout   : ", timeout ? sys::Object(*timeout).ToString() : "Default");
  for (const auto& [name, value] : headers) {
    text += LogLine("-- Header: ", name + "=" + (name == "Authorization" ? std::string() : value));
  }
  return text;
}

std::string URApiUtils::CreateResponseLogString(std::string_view serviceName, std::string_view apiEndpoint,
                                                std::string_view endpointUrl, std::string_view responseData,
                                                HttpError httpError, std::string_view errorMessage, bool isCached) {
  return ResponseLogHead(serviceName, apiEndpoint, endpointUrl, responseData, httpError) +
         LogLine("-- ErrorMessage : ", errorMessage) + LogLine("-- Cached Request : ", isCached ? "True" : "False");
}

std::shared_ptr<URErrorResponse> URApiUtils::ParseErrorResponse(std::shared_ptr<URBaseRequest> request,
                                                                 HttpError httpError,
                                                                 std::optional<std::string> errorMessage) {
  if (httpError == HttpError::None) return nullptr;
  std::shared_ptr<URErrorResponse> error = CreateGenericResponseParseError(std::move(request), errorMessage);
  error->ErrorMessage = std::move(errorMessage);
  error->ErrorType = httpError;
  return error;
}

std::shared_ptr<URErrorResponse> URApiUtils::CreateGenericResponseParseError(std::shared_ptr<URBaseRequest> request,
                                                                             std::optional<std::string> errorMessage) {
  return std::make_shared<URErrorResponse>(std::move(request), HttpError::Unknown,
                                           errorMessage.value_or("Cannot parse error response"));
}

}  // namespace TovelGames::Framework::Core::Network
