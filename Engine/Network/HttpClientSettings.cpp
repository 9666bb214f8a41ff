#include "Engine/Network/HttpClientSettings.h"

namespace stavo {

HttpClientSettings& HttpClientSettings::AllHosts() {
  static HttpClientSettings settings;
  return settings;
}

}  // namespace stavo
