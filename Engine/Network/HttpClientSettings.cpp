#include "Engine/Network/HttpClientSettings.h"

#include <curl/curl.h>

namespace stavo {

HttpClientSettings& HttpClientSettings::AllHosts() {
  static HttpClientSettings settings;
  return settings;
}

std::string HttpClientSettings::UserAgentText() {
  // The library formats every version it reports on each call, which each request paid for. Never
  // destroyed, as requests may still be made while the process ends.
  static const std::string* const text = [] {
    const curl_version_info_data* version = curl_version_info(CURLVERSION_NOW);
    return new std::string(std::string("libcurl/") +
                           (version != nullptr && version->version != nullptr ? version->version : "unknown"));
  }();
  return *text;
}

}  // namespace stavo
