#pragma once
// Test help: what a log line must never hold of the exchanges a test drove. For each request the local
// servers received, the value of every secret-named header (sys::LogRedaction::IsSecretName: the
// authorization, signatures, cookies; with a scheme word such as "Bearer", the credential after it too);
// for each request and answer body, the value of every secret-named JSON member, at any depth; each
// answer body whole. And no line may hold an e-mail address at all.

#include <string>
#include <vector>

#include "Engine/LocalServer/LocalHttpServer.h"

namespace stavo::testing {

struct LogLeak {
  std::string line;
  // What of the exchanges it holds, said without repeating it: "the answer body of /v2/config".
  std::string what;
};

// Bodies and values shorter than a few characters ("ok", "{}", "1") are left out: any line may hold them
// by chance.
std::vector<LogLeak> FindLogLeaks(const std::vector<std::string>& lines, const std::vector<ReceivedRequest>& requests,
                                  const std::vector<std::string>& answerBodies);

}  // namespace stavo::testing
