#pragma once
// One engine web request behind an interface, so that tests can stand in for the engine's transfer.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Network/WebRequestHandlers.h"
#include "Engine/Network/WebRequestResult.h"
#include "Sdk/Core/Net/WebTypes.h"

namespace Qalvi::Core::Net::StavoWebRequestImplementation {

class IStavoWebRequestProxy {
 public:
  virtual ~IStavoWebRequestProxy() = default;
  virtual void InitializeStavoWebRequestProxy(const std::string& url, const std::string& methodVerb) = 0;
  virtual void SetUploadHandler(std::unique_ptr<stavo::UploadHandlerRaw> handler) = 0;
  virtual void SetDownloadHandler(std::unique_ptr<stavo::DownloadHandlerBuffer> handler) = 0;
  virtual const stavo::DownloadHandlerBuffer* downloadHandler() const = 0;
  virtual float uploadProgress() const = 0;
  virtual float downloadProgress() const = 0;
  virtual std::int64_t responseCode() const = 0;
  virtual std::optional<std::string> error() const = 0;
  virtual stavo::WebRequestError requestError() = 0;
  virtual bool isDone() const = 0;
  virtual void Dispose() = 0;
  virtual StringMap GetResponseHeaders() const = 0;
  virtual void Send() = 0;
  virtual void SetRequestHeader(const std::string& name, const std::string& value) = 0;
  // Whole seconds; 0: none.
  virtual std::int32_t timeout() const = 0;
  virtual void SetTimeout(std::int32_t seconds) = 0;
  virtual bool IsTimedOut() const = 0;
};

}  // namespace Qalvi::Core::Net::StavoWebRequestImplementation
