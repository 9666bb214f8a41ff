#pragma once
// The gateway's standard answer object: {"http_code", "status_code", "data", "error_data"}. The data
// is read by the caller's parser when the HTTP code is a 2xx one, the error data otherwise.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "Sdk/Core/JsonUtil/JsonReader.h"
#include "Sdk/Core/Options/Either.h"
#include "Sdk/Core/QLogger/Log.h"
#include "Sdk/Services/Common/Settings/ServiceUtilsLog.h"
#include "Sdk/Services/Common/Utils/JsonText.h"
#include "Sdk/Services/Common/Utils/LoggableData.h"

namespace Qalvi::Qdk::Services::Common {

template <class T, class E>
class QalviServiceResponse {
 public:
  using Reader = Core::JsonUtil::JsonReader;
  // Given none when the member was absent.
  using DataParser = std::function<T(Reader*)>;
  using ErrorDataParser = std::function<E(Reader*)>;

  QalviServiceResponse(std::int32_t httpCode, std::int32_t statusCode, Core::Util::Either<T, E> result)
      : httpCode_(httpCode), statusCode_(statusCode), result_(std::move(result)) {}

  // 0 when absent.
  std::int32_t HttpCode() const { return httpCode_; }
  std::int32_t StatusCode() const { return statusCode_; }
  // The data (left) or the error data (right).
  const Core::Util::Either<T, E>& Result() const { return result_; }

  // None when the next value is no object; syntax errors raise as the reader does.
  static std::optional<QalviServiceResponse> Parse(Reader& reader, const DataParser& parseData,
                                                   const ErrorDataParser& parseErrorData) {
    if (reader.Peek() != Core::JsonUtil::JsonToken::ObjectBegin || !reader.ReadObjectStart()) return std::nullopt;
    std::int32_t httpCode = 0;
    std::int32_t statusCode = 0;
    std::optional<Reader> dataReader;
    std::optional<Reader> errorReader;
    while (const auto key = reader.ReadKey()) {
      const std::string name = key->ToString();
      if (name == "success") {
        reader.IgnoreObject();
      } else if (name == "http_code") {
        httpCode = reader.ReadInt().value_or(httpCode);
      } else if (name == "status_code") {
        statusCode = reader.ReadInt().value_or(statusCode);
      } else if (name == "data") {
        dataReader.emplace(reader);
        reader.IgnoreObject();
      } else if (name == "error_data") {
        errorReader.emplace(reader);
        reader.IgnoreObject();
      } else {
        LogUnknownMember(name, reader.ReadObject());
      }
    }
    if (httpCode < 200 || httpCode > 299) {
      return QalviServiceResponse(
          httpCode, statusCode, Core::Util::Either<T, E>::Right(parseErrorData(errorReader ? &*errorReader : nullptr)));
    }
    return QalviServiceResponse(httpCode, statusCode,
                                Core::Util::Either<T, E>::Left(parseData(dataReader ? &*dataReader : nullptr)));
  }

 private:
  static void LogUnknownMember(const std::string& name, const sys::Object& value) {
    using Log = Core::QLogger::Log<ServiceUtilsLog>;
    if (!Log::Instance().IsEnabled(Core::QLogger::LogLevel::Info)) return;
    // Seen through the redaction, so that an unknown secret member never reaches the log.
    auto holder = std::make_shared<Core::Util::LooseMap>();
    holder->Set(name, value);
    ServiceUtils::RedactSecrets(holder);
    Log::Info("Unknown key '{0}' in parsing QalviServiceResponse with value '{1}'", name,
              ServiceUtils::ToJsonText(*holder->Find(name)));
  }

  std::int32_t httpCode_;
  std::int32_t statusCode_;
  Core::Util::Either<T, E> result_;
};

}  // namespace Qalvi::Qdk::Services::Common
