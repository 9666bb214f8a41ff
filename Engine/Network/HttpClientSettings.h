#pragma once
// The HTTP client's connection settings for all hosts (pattern "*"). Process-wide, like the one
// connection pool they govern; every web request's transfer reads them as it is set up, so a change
// holds from the next request on. Any thread. The defaults are libcurl's own behaviour.

#include <atomic>
#include <string>

namespace stavo {

class HttpClientSettings {
 public:
  static HttpClientSettings& AllHosts();
  // The client's name and version ("libcurl/8.5.0"), for logs; no request sends it as a header.
  static std::string UserAgentText();

  // On: HTTP/2 over TLS where the server offers it, several requests sharing one connection; plain
  // HTTP stays HTTP/1.1. Off: HTTP/1.1 everywhere.
  std::atomic<bool> Http2Enabled{true};
  // Off: every transfer opens a connection of its own and closes it when done.
  std::atomic<bool> ReuseHttp1Connections{true};
  // Seconds a connection may stay idle and still be reused; 0 leaves libcurl's own limit. libcurl has
  // one limit for every pooled connection, so it holds for HTTP/1 connections as well.
  std::atomic<int> Http2ConnectionTimeoutSeconds{0};
};

}  // namespace stavo
