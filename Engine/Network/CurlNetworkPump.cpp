/*
 * Steps the open curl transfers of an engine together. Add hands a transfer to the multi handle
 * or, when it cannot start, to a waiting list; Pump ends the waiting ones first, then lets curl
 * move data and completes what it reports as done. The pump only borrows its transfers, so one
 * destroyed earlier must take itself out through Remove.
 */
#include "Engine/Network/CurlNetworkPump.h"

#include "Base/Exception.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Host/Engine.h"
#include "Engine/Network/CurlTransfer.h"

namespace stavo {

CurlNetworkPump::CurlNetworkPump() : multi_((InitialiseCurl(), curl_multi_init())) {
  if (multi_ == nullptr) throw sys::InvalidOperationException("The HTTP transport could not be initialised.");
  // Requests to one HTTP/2 server share its connection instead of each opening another.
  curl_multi_setopt(multi_, CURLMOPT_PIPELINING, CURLPIPE_MULTIPLEX);
}

CurlNetworkPump::~CurlNetworkPump() {
  for (CurlTransfer* transfer : active_) curl_multi_remove_handle(multi_, transfer->Easy());
  curl_multi_cleanup(multi_);
}

std::shared_ptr<CurlNetworkPump> CurlNetworkPump::OfCurrentEngine() {
  MainThread::Require("SendWebRequest");
  Engine& engine = Engine::Current();
  auto pump = std::dynamic_pointer_cast<CurlNetworkPump>(engine.GetNetworkPump());
  // A pump of another type counts as none here and is replaced.
  if (!pump) {
    pump = std::make_shared<CurlNetworkPump>();
    engine.SetNetworkPump(pump);
  }
  return pump;
}

void CurlNetworkPump::Add(CurlTransfer& transfer) {
  if (transfer.SetupFailure() || curl_multi_add_handle(multi_, transfer.Easy()) != CURLM_OK) {
    refused_.push_back(&transfer);
    return;
  }
  active_.insert(&transfer);
}

void CurlNetworkPump::Remove(CurlTransfer& transfer) {
  std::erase(refused_, &transfer);
  if (active_.erase(&transfer) > 0) curl_multi_remove_handle(multi_, transfer.Easy());
}

void CurlNetworkPump::Pump() {
  CompleteRefused();
  if (active_.empty()) return;
  int running = 0;
  curl_multi_perform(multi_, &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    CurlTransfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // The message belongs to the multi handle and is invalid once Remove takes the easy handle
    // out, so the code is copied first.
    const CURLcode code = message->data.result;
    Remove(*transfer);
    transfer->Complete(code);
  }
}

void CurlNetworkPump::CompleteRefused() {
  // The list is moved out first, so a request refused while these complete waits for the next
  // step.
  const std::vector<CurlTransfer*> refused = std::move(refused_);
  refused_.clear();
  for (CurlTransfer* transfer : refused) transfer->Complete(transfer->SetupFailure().value_or(CURLE_FAILED_INIT));
}

}  // namespace stavo
