/*
 * Compares a request's result with one failure kind per function; the null check comes first, so a
 * missing request counts as not failed.
 */
#include "Sdk/Ads/Engine/StavoWebRequestHelper.h"

namespace Qalvi::QADE::StavoWebRequestHelper {

bool IsConnectionError(const stavo::WebRequest* request) {
  return request != nullptr && request->result() == stavo::WebRequestResult::ConnectionError;
}

bool IsProtocolError(const stavo::WebRequest* request) {
  return request != nullptr && request->result() == stavo::WebRequestResult::ProtocolError;
}

}  // namespace Qalvi::QADE::StavoWebRequestHelper
