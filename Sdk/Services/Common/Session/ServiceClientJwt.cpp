#include "Sdk/Services/Common/Session/ServiceClientJwt.h"

#include "Base/Base64.h"
#include "Base/Exception.h"
#include "Base/WhiteSpace.h"
#include "Sdk/Core/QLogger/Log.h"
#include "Sdk/Services/Common/Client/ServiceClientBase.h"
#include "Sdk/Services/Common/Utils/JsonText.h"

namespace Qalvi::Qdk::Services::Common {

namespace {

using ServiceClientJwtLog = Core::QLogger::Log<ServiceClientJwt>;

// The span of DateTime, in seconds from the Unix epoch.
constexpr std::int64_t kMinUnixSeconds = -62'135'596'800;
constexpr std::int64_t kMaxUnixSeconds = 253'402'300'799;

SessionFromJwtResult Failure(ServiceClientJwtError error, std::string message, std::exception_ptr exception = nullptr) {
  return SessionFromJwtResult::Error(error, std::move(message), nullptr, std::move(exception));
}

std::string TransportErrorText(const ServiceClientJsonResult& result) {
  switch (result.PeekError()) {
    case TransportError::PreconditionFailed:
      return "A precondition failed.";
    case TransportError::Timeout:
      return "Request timed out.";
    case TransportError::CouldNotDeserializeResponse:
      return "Cannot deserialize the response.";
    case TransportError::CouldNotSerializeRequest:
      return "Cannot serialize the request.";
    case TransportError::InternalError:
      return "An internal error occurred.";
    default:
      return "Error with unhandled state: " + std::string(WebErrorName(result.PeekError()));
  }
}

// Why the "session" call gave no player id, as its failure says.
std::optional<std::string> FailureMessage(const ServiceClientJsonResult& result) {
  if (result.Response()) return result.Response()->GetHeader(std::string(ServiceClientJwt::ErrorMessageHeader));
  const auto info = result.PeekErrorInfo();
  if (info && !info->Message().empty()) return info->Message();
  return TransportErrorText(result);
}

sys::Task<ServiceClientJsonResult> AskForPlayerId(ServiceClientBase& client, const std::string& jwt) {
  const ServicesSettingsPtr clientSettings = client.Settings();
  ServicesSettings::Builder builder =
      clientSettings ? ServicesSettings::Builder(*clientSettings) : ServicesSettings::Builder();
  const std::string externalUrl = clientSettings ? clientSettings->QalviExternalServiceUrl()
                                                 : std::string(ServicesSettings::DefaultExternalServiceUrl);
  auto settings = std::make_shared<const ServicesSettings>(
      builder.QalviServiceUrl(externalUrl).AllowCustomServiceUrl(true).Build());
  Core::Net::StringMap headers;
  headers.Set("Authorization", jwt);
  return client.SimpleRequestJson(std::string(ServiceClientJwt::PbrSessionUrl), Core::Net::WebMethod::Get,
                                  RequestParams(), std::move(headers), std::move(settings));
}

}  // namespace

ServiceClientJwt::ServiceClientJwt(std::weak_ptr<ServiceClientBase> serviceClient)
    : serviceClient_(std::move(serviceClient)) {}

sys::Task<SessionFromJwtResult> ServiceClientJwt::SessionFromJwt(std::optional<std::string> jwt,
                                                                 std::optional<std::int64_t> playerId) {
  // Everything after the first wait uses locals only: this object may be gone by then.
  const std::shared_ptr<ServiceClientBase> client = serviceClient_.lock();
  try {
    if (!jwt || jwt->size() < 5 || !jwt->starts_with(JwtPrefix)) {
      ServiceClientJwtLog::Error("JWT is empty or invalid");
      co_return Failure(ServiceClientJwtError::Invalid, "Invalid JWT");
    }
    std::optional<std::string> errorMessage = std::string();
    const std::optional<sys::DateTime> expiry = GetJwtExpiration(*jwt);
    if (!expiry) {
      ServiceClientJwtLog::Error("Could not parse JWT Expiration");
      co_return Failure(ServiceClientJwtError::Invalid, "Invalid JWT");
    }
    if (!playerId) {
      if (!client) co_return Failure(ServiceClientJwtError::Internal, "The service client is gone.");
      const ServiceClientJsonResult result = co_await AskForPlayerId(*client, *jwt);
      if (result.IsSuccessful()) {
        playerId = result.ResponseValue() ? GetPlayerId(*result.ResponseValue()) : std::nullopt;
      } else {
        errorMessage = FailureMessage(result);
      }
    }
    if (playerId) {
      ServiceSessionPtr session = CreateServiceSession(*playerId);
      session->SetToken(*jwt, *expiry);
      session->SetPlayerId(Pid(*playerId));
      co_return SessionFromJwtResult::Success(std::move(session));
    }
    if (!errorMessage || errorMessage->empty()) errorMessage = "Invalid Player ID";
    co_return Failure(ServiceClientJwtError::Internal, *errorMessage);
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    const std::string text = sys::Object(error).ToString();
    ServiceClientJwtLog::Error(error, "{0}", text);
    co_return Failure(ServiceClientJwtError::Internal, text, error);
  }
}

std::optional<std::int64_t> ServiceClientJwt::GetPlayerId(const Core::Util::LooseMap& map) {
  const sys::Object* value = map.Find(std::string(PlayerIdParam));
  const std::int64_t* id = value ? value->As<std::int64_t>() : nullptr;
  if (!id || *id == 0) return std::nullopt;
  return *id;
}

ServiceSessionPtr ServiceClientJwt::CreateServiceSession(std::int64_t playerId) {
  return std::make_shared<ServiceSession>(std::nullopt, Qid(playerId), Core::Util::Snid::QisGameAccount,
                                          Snuid(std::to_string(playerId)), std::nullopt);
}

std::optional<sys::DateTime> ServiceClientJwt::GetJwtExpiration(const std::string& jwt) {
  const Core::Util::LooseMapPtr claims = ParseJwt(jwt);
  const sys::Object* exp = claims ? claims->Find(std::string(ExpirationParam)) : nullptr;
  const std::int64_t* seconds = exp ? exp->As<std::int64_t>() : nullptr;
  // An expiry no date can hold is as unusable as none.
  if (!seconds || *seconds < kMinUnixSeconds || *seconds > kMaxUnixSeconds) return std::nullopt;
  return sys::DateTime::FromUnixMilliseconds(*seconds * 1000);
}

Core::Util::LooseMapPtr ServiceClientJwt::ParseJwt(const std::string& jwt) {
  if (sys::IsEmptyOrWhiteSpace(jwt)) return std::make_shared<Core::Util::LooseMap>();
  const std::string token = jwt.size() > JwtPrefix.size() ? jwt.substr(JwtPrefix.size()) : std::string();
  const std::size_t firstDot = token.find('.');
  if (firstDot == std::string::npos) throw sys::IndexOutOfRangeException("Index was outside the bounds of the array.");
  const std::size_t secondDot = token.find('.', firstDot + 1);
  const std::string claims =
      token.substr(firstDot + 1, secondDot == std::string::npos ? std::string::npos : secondDot - firstDot - 1);
  const std::vector<std::uint8_t> bytes = ParseBase64WithoutPadding(claims);
  return ServiceUtils::ParseJsonObject(std::string(bytes.begin(), bytes.end()));
}

std::vector<std::uint8_t> ServiceClientJwt::ParseBase64WithoutPadding(std::string text) {
  if (text.size() % 4 == 2) text += "==";
  if (text.size() % 4 == 3) text += "=";
  return sys::FromBase64Url(text);
}

}  // namespace Qalvi::Qdk::Services::Common
