#pragma once
// One attempt of a StavoWebRequest: owns one engine request through a proxy and runs it as a routine
// that the engine steps once per frame. Run ends with true when the transfer finished and is not held,
// false when it stopped for any other reason (time-out, no progress, disposal).

#include <memory>
#include <optional>
#include <string>

#include "Base/Tasks/Task.h"
#include "Sdk/Core/Net/StavoWebRequestImplementation/StavoWebRequestProxy.h"
#include "Sdk/Core/Net/WebTypes.h"
#include "Sdk/Core/Tasks/Stavo/StavoCoroutine.h"
#include "Sdk/Core/Util/IDisposable.h"

namespace Qalvi::Core::Net::StavoWebRequestImplementation {

class StavoWebRequestWrapper final : public Util::IDisposable,
                                     public std::enable_shared_from_this<StavoWebRequestWrapper> {
 public:
  StavoWebRequestWrapper(const std::string& url, WebMethod method, const StringMap& headers,
                         const std::optional<ByteArray>& bytesToUpload, const StavoWebRequestProxyFactory& proxyFactory);
  ~StavoWebRequestWrapper() override;

  const std::string& Url() const { return url_; }
  bool HoldCompletion() const { return holdCompletion_; }
  void SetHoldCompletion(bool hold) { holdCompletion_ = hold; }
  // Seconds; 0: none.
  float ProgressTimeout() const { return progressTimeout_; }
  void SetProgressTimeout(float seconds) { progressTimeout_ = seconds; }
  std::optional<float> FakeProgress;

  sys::Task<bool> Run();

  bool IsWebRequestTimedOut() const;
  bool IsWebRequestProgressTimedOut() const;
  // Download plus upload progress: 0 to 2.
  float GetProgress() const;

  std::int64_t ResponseCode() const;
  std::optional<StringMap> ResponseHeaders() const;
  std::optional<std::string> Error() const;
  std::optional<std::string> DownloadedText() const;
  std::optional<ByteArray> DownloadedBytes() const;
  float DownloadProgress() const;
  float UploadProgress() const;
  stavo::WebRequestError RequestError();
  std::int32_t RequestTimeout() const;
  void SetRequestTimeout(std::int32_t seconds);
  bool IsDone() const;

  // Test overrides: the attempt ends as a finished transfer with this answer.
  void FakeResponse(std::optional<std::string> error, std::optional<StringMap> responseHeaders,
                    std::optional<std::string> text);
  void FakeTimeout() { fakeTimeout_ = true; }

  void Dispose() override;

 private:
  static Tasks::StavoCoroutine Routine(std::shared_ptr<StavoWebRequestWrapper> self);
  bool ShouldStop() const;

  std::string url_;
  bool holdCompletion_ = false;
  float progressTimeout_ = 0.0f;
  std::optional<sys::TaskCompletionSource<bool>> taskSource_;
  std::unique_ptr<IStavoWebRequestProxy> proxy_;
  std::optional<std::string> fakeText_;
  std::optional<std::string> fakeError_;
  bool fakeTimeout_ = false;
  std::optional<StringMap> fakeResponseHeaders_;
  float lastProgressChangeTime_ = 0.0f;
  float lastProgress_ = 0.0f;
  bool disposed_ = false;
};

}  // namespace Qalvi::Core::Net::StavoWebRequestImplementation
