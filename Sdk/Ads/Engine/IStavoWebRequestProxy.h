#pragma once
// The engine-server requests' seam over the engine's web request, so that tests can stand in for the
// transfer. Initialize makes a new web request current; every other operation acts on the current one.
// While none exists, the handler reads give none and the writes, SetRequestHeader, SendWebRequest, Abort
// and Dispose do nothing; IsDone, Timeout, Result and Error are read only after Initialize.
// Main thread only; the seam owns its web request and that request's handlers.

#include <memory>
#include <optional>
#include <string>

#include "Engine/Network/WebRequestHandlers.h"
#include "Engine/Network/WebRequestResult.h"

namespace Qalvi::QADE {

class IStavoWebRequestProxy {
 public:
  virtual ~IStavoWebRequestProxy() = default;

  virtual bool IsDone() const = 0;
  // Whole seconds.
  virtual int Timeout() const = 0;
  virtual void SetTimeout(int seconds) = 0;
  virtual stavo::UploadHandlerRaw* UploadHandler() const = 0;
  virtual void SetUploadHandler(std::unique_ptr<stavo::UploadHandlerRaw> handler) = 0;
  virtual stavo::DownloadHandlerBuffer* DownloadHandler() const = 0;
  virtual void SetDownloadHandler(std::unique_ptr<stavo::DownloadHandlerBuffer> handler) = 0;
  virtual stavo::WebRequestResult Result() const = 0;
  virtual std::optional<std::string> Error() const = 0;
  virtual void Initialize(const std::string& url, const std::string& method) = 0;
  virtual void SetRequestHeader(const std::string& name, const std::string& value) = 0;
  virtual void SendWebRequest() = 0;
  virtual void Abort() = 0;
  // Releases the current web request with its handlers.
  virtual void Dispose() = 0;
};

}  // namespace Qalvi::QADE
