/*
 * Turns a TransferSpec into a configured curl easy handle, takes in the answer through curl's
 * callbacks and translates the end into the engine's result, text and error code. The constructor
 * keeps a bad URL or a failed allocation in setupFailure_, to be reported when the transfer
 * completes. Start leaves the driving to the pump; a caller on a thread of its own can run Easy()
 * itself and hand the code to Complete. Each ending goes through Finish. The handle keeps pointers
 * to this object, the upload bytes and the header list, so these must stay in place while it
 * lives.
 */
#include "Engine/Network/CurlTransfer.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <utility>

#include "Base/Exception.h"
#include "Base/Format.h"
#include "Engine/Network/CurlNetworkPump.h"
#include "Engine/Network/HeaderNames.h"
#include "Engine/Network/HttpClientSettings.h"

namespace stavo {
namespace {

// curl sends a body from this when the request has none, so that it still says "Content-Length: 0".
constexpr char kNoBody[] = "";

// The cast matters where char is signed: a UTF-8 byte such as 0xC3 would otherwise be negative and
// count as below 0x20.
bool HasControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
}

bool IsHttps(std::string_view url) {
  constexpr std::string_view kScheme = "https:";
  return url.size() >= kScheme.size() &&
         std::equal(kScheme.begin(), kScheme.end(), url.begin(), [](char wanted, char c) {
           return wanted == std::tolower(static_cast<unsigned char>(c));
         });
}

struct ConnectionFailure {
  WebRequestResult result;
  const char* text;
  WebRequestError code;
};

// The engine's own texts for the transport's failures; a time-out always says "Request timeout".
ConnectionFailure DescribeFailure(CURLcode code) {
  using R = WebRequestResult;
  using E = WebRequestError;
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return {R::ConnectionError, "Request timeout", E::Timeout};
    case CURLE_URL_MALFORMAT: return {R::ConnectionError, "Malformed URL", E::MalformattedUrl};
    case CURLE_UNSUPPORTED_PROTOCOL: return {R::ConnectionError, "Unsupported Protocol", E::UnsupportedProtocol};
    case CURLE_COULDNT_RESOLVE_PROXY: return {R::ConnectionError, "Cannot resolve proxy", E::CannotResolveProxy};
    case CURLE_COULDNT_RESOLVE_HOST:
      return {R::ConnectionError, "Cannot resolve destination host", E::CannotResolveHost};
    case CURLE_COULDNT_CONNECT:
      return {R::ConnectionError, "Cannot connect to destination host", E::CannotConnectToHost};
    case CURLE_TOO_MANY_REDIRECTS: return {R::ConnectionError, "Redirect limit exceeded", E::TooManyRedirects};
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
      return {R::ConnectionError, "Unable to complete SSL connection", E::SSLCannotConnect};
    case CURLE_SSL_CACERT_BADFILE: return {R::ConnectionError, "SSL CA certificate error", E::SSLCACertError};
    case CURLE_SEND_ERROR: return {R::ConnectionError, "Failed to transmit data", E::FailedToSendData};
    case CURLE_RECV_ERROR: return {R::ConnectionError, "Failed to receive data", E::FailedToReceiveData};
    case CURLE_GOT_NOTHING: return {R::ConnectionError, "Received no data in response", E::ReceivedNoData};
    case CURLE_OUT_OF_MEMORY: return {R::ConnectionError, "Out of memory", E::OutOfMemory};
    case CURLE_BAD_CONTENT_ENCODING:
      return {R::DataProcessingError, "Unrecognized content-encoding", E::UnrecognizedContentEncoding};
    // OnBody brings this about by returning 0 when an answer outgrows its limit.
    case CURLE_WRITE_ERROR:
      return {R::DataProcessingError, "Data Processing Error, see Download Handler error", E::DataProcessingError};
    // A null text tells Complete to use curl's own wording, with the detail from the error buffer.
    default: return {R::ConnectionError, nullptr, E::Unknown};
  }
}

}  // namespace

// If the start-up throws, call_once leaves the flag unset, so the next caller tries again instead
// of going on without curl.
void InitialiseCurl() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      throw sys::InvalidOperationException("The HTTP transport could not be initialised.");
    }
  });
}

CurlTransfer::CurlTransfer(const TransferSpec& spec)
    : easy_((InitialiseCurl(), curl_easy_init())),
      download_(spec.download),
      maxAnswerBytes_(std::min(spec.maxAnswerBytes, kDefaultMaxAnswerBytes)) {
  if (easy_ == nullptr) {
    setupFailure_ = CURLE_OUT_OF_MEMORY;
    return;
  }
  Configure(spec);
}

CurlTransfer::~CurlTransfer() {
  // The easy handle must leave the multi handle before it is cleaned up. A pump that is already
  // gone has detached it itself, and the weak pointer then locks to null.
  if (auto pump = pump_.lock()) pump->Remove(*this);
  if (easy_ != nullptr) curl_easy_cleanup(easy_);
  // curl does not copy the header list, so it is freed only after the handle that refers to it.
  curl_slist_free_all(headerList_);
}

void CurlTransfer::Configure(const TransferSpec& spec) {
  // curl keeps a URL with control characters; refuse it here rather than send it.
  if (spec.url.empty() || HasControlCharacter(spec.url)) setupFailure_ = CURLE_URL_MALFORMAT;
  else if (curl_easy_setopt(easy_, CURLOPT_URL, spec.url.c_str()) != CURLE_OK) setupFailure_ = CURLE_URL_MALFORMAT;

  curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
  // Transfers also run on pool threads, where curl must not use signals for its time-outs.
  curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
  curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, IsHttps(spec.url) ? "https" : "http,https");
  curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
  // curl reads -1 as "no limit", so a negative limit becomes 0, which follows no redirect at all.
  curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, static_cast<long>(std::max(spec.redirectLimit, 0)));
  curl_easy_setopt(easy_, CURLOPT_TIMEOUT, static_cast<long>(std::max(spec.timeoutSeconds, 0)));
  ApplyConnectionSettings();
  curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeader);
  curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
  curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy_, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy_, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::OnProgress);
  curl_easy_setopt(easy_, CURLOPT_XFERINFODATA, this);
  // Peers are always verified; SSL_CERT_FILE names other authorities to trust than the machine's, as for
  // OpenSSL's own tools.
  if (const char* authorities = std::getenv("SSL_CERT_FILE"); authorities != nullptr && *authorities != '\0') {
    curl_easy_setopt(easy_, CURLOPT_CAINFO, authorities);
  }

  if (spec.method == "GET") {
    curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
  } else if (spec.method == "HEAD") {
    curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
  } else {
    // Every other verb carries a body of known length, possibly empty: never a chunked upload.
    const auto* body = spec.upload != nullptr && !spec.upload->data().empty()
                           ? reinterpret_cast<const char*>(spec.upload->data().data())
                           : kNoBody;
    const auto size = spec.upload != nullptr ? static_cast<curl_off_t>(spec.upload->data().size()) : 0;
    // The size is given explicitly because the body may hold zero bytes; without it curl would
    // measure the body with strlen. curl does not copy the bytes, so the upload handler must
    // outlive the transfer.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, size);
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, body);
    // POSTFIELDS has already made this a POST; only the verb on the request line changes, so a PUT
    // sends its body the same way.
    if (spec.method != "POST") curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, spec.method.c_str());
  }
  SetHeaders(spec);
}

void CurlTransfer::ApplyConnectionSettings() {
  const HttpClientSettings& settings = HttpClientSettings::AllHosts();
  // A libcurl without HTTP/2 refuses the option and keeps to HTTP/1.1, which serves as well.
  curl_easy_setopt(easy_, CURLOPT_HTTP_VERSION,
                   settings.Http2Enabled ? CURL_HTTP_VERSION_2TLS : CURL_HTTP_VERSION_1_1);
  // Both options are needed: the first keeps this transfer from taking a pooled connection, the
  // second closes its connection afterwards so that no later one finds it.
  if (!settings.ReuseHttp1Connections) {
    curl_easy_setopt(easy_, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(easy_, CURLOPT_FORBID_REUSE, 1L);
  }
  // Zero or less leaves curl's own idle limit in place.
  if (const int idleSeconds = settings.Http2ConnectionTimeoutSeconds; idleSeconds > 0) {
    curl_easy_setopt(easy_, CURLOPT_MAXAGE_CONN, static_cast<long>(idleSeconds));
  }
}

void CurlTransfer::SetHeaders(const TransferSpec& spec) {
  const auto append = [this](const std::string& line) {
    // A failed append returns null and leaves the old list intact, so headerList_ is replaced only
    // on success and the destructor can still free it.
    if (curl_slist* grown = curl_slist_append(headerList_, line.c_str())) headerList_ = grown;
    else setupFailure_ = CURLE_OUT_OF_MEMORY;
  };
  for (const auto& [name, value] : spec.headers) {
    // "Name;" is curl's way of sending a header with an empty value.
    append(value.empty() ? name + ";" : name + ": " + value);
  }
  // curl would otherwise wait for "100 Continue" and label every body as a form.
  if (FindHeader(spec.headers, "Expect") == nullptr) append("Expect:");
  // The request's own header wins, then the upload handler's type. With neither, "Content-Type:"
  // with nothing after the colon makes curl leave the header out; unlike "Name;", it does not send
  // an empty one.
  if (FindHeader(spec.headers, "Content-Type") == nullptr) {
    const bool typed = spec.upload != nullptr && spec.upload->contentType().has_value();
    append(typed ? "Content-Type: " + *spec.upload->contentType() : std::string("Content-Type:"));
  }
  curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);
}

void CurlTransfer::Start() {
  const auto pump = CurlNetworkPump::OfCurrentEngine();
  // Held weakly, so that a transfer does not keep the pump alive beyond its engine.
  pump_ = pump;
  pump->Add(*this);
}

void CurlTransfer::Abort() {
  if (IsDone()) return;
  // Taken out before Finish, so that the pump cannot complete the transfer a second time. A
  // transfer that was never started has no pump and simply finishes as aborted.
  if (auto pump = pump_.lock()) pump->Remove(*this);
  Finish(WebRequestResult::ConnectionError, "Request aborted", WebRequestError::Aborted);
}

void CurlTransfer::Complete(CURLcode code) {
  long status = 0;
  // The status stays 0 when no answer came or the handle could not be made.
  if (easy_ != nullptr) curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
  responseCode_ = status;
  if (code == CURLE_OK) {
    uploadProgress_ = 1;
    downloadProgress_ = 1;
    // CURLE_OK only says that the exchange itself worked. A 404 ends here as a protocol error with
    // its body kept, while a 304 counts as success.
    if (status >= 400) {
      // The status line as received ("HTTP/1.1 404 Not Found") is the engine's text for it.
      const std::string text = response_.StatusLine().empty() ? sys::Format("HTTP/1.1 {0}", status) : response_.StatusLine();
      Finish(WebRequestResult::ProtocolError, text, WebRequestError::GenericHttpError);
    } else {
      Finish(WebRequestResult::Success, std::nullopt, WebRequestError::OK);
    }
    return;
  }
  const ConnectionFailure failure = DescribeFailure(code);
  std::string text = failure.text != nullptr ? failure.text : curl_easy_strerror(code);
  if (failure.text == nullptr && errorBuffer_[0] != '\0') text += sys::Format(" ({0})", std::string(errorBuffer_));
  Finish(failure.result, std::move(text), failure.code);
}

void CurlTransfer::Finish(WebRequestResult result, std::optional<std::string> error, WebRequestError code) {
  // The outcome is stored before the operation completes, because whoever waits on the operation
  // reads it from then on.
  result_ = result;
  error_ = std::move(error);
  errorCode_ = code;
  operation_->Complete();
}

// curl passes one header line per call without a terminating null, hence the explicit length. With
// redirects followed, the lines of each intermediate answer arrive here too.
std::size_t CurlTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
  static_cast<CurlTransfer*>(self)->response_.Add(std::string_view(data, size * count));
  return size * count;
}

// answerBytes_ never exceeds the limit, so the subtraction cannot wrap, whereas adding the two
// counts could. With a limit of 10 and 8 bytes taken, a chunk of 2 still fits; a chunk of 3 is
// refused whole and none of it reaches the download handler.
std::size_t CurlTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
  auto& transfer = *static_cast<CurlTransfer*>(self);
  const std::size_t bytes = size * count;
  // Anything but the count handed in makes curl end the transfer with a write error.
  if (bytes > transfer.maxAnswerBytes_ - transfer.answerBytes_) return 0;
  transfer.answerBytes_ += bytes;
  if (transfer.download_ != nullptr) transfer.download_->Append(data, bytes);
  return bytes;
}

int CurlTransfer::OnProgress(void* self, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t uploadTotal,
                             curl_off_t uploaded) {
  auto& transfer = *static_cast<CurlTransfer*>(self);
  // The total is 0 while curl does not know it, as for a chunked answer; the progress then keeps
  // its value until Complete sets it to 1. With 512 of 2048 bytes it becomes 0.25.
  if (downloadTotal > 0) {
    transfer.downloadProgress_ = static_cast<float>(static_cast<double>(downloaded) / static_cast<double>(downloadTotal));
  }
  if (uploadTotal > 0) {
    transfer.uploadProgress_ = static_cast<float>(static_cast<double>(uploaded) / static_cast<double>(uploadTotal));
  }
  // Any other value would make curl abort the transfer.
  return 0;
}

}  // namespace stavo
