#include "Engine/Network/HttpClientSettings.h"

#include <curl/curl.h>

namespace stavo {

HttpClientSettings& HttpClientSettings::AllHosts() {
  static HttpClientSettings settings;
  return settings;
}

std::string HttpClientSettings::UserAgentText() {
  const curl_version_info_data* version = curl_version_info(CURLVERSION_NOW);
  return std::string("libcurl/") + (version != nullptr && version->version != nullptr ? version->version : "unknown");
}

}  // namespace stavo
