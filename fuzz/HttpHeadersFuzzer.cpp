// The HTTP adapters' header handling over fuzzed header lines: the response's lines gathered as curl
// hands them over, and the headers then passed on to a request, one by one and as an adapter builds
// its engine request from a call. Gathering keeps the last response's status line, each name once
// whatever its letter case, names and values without surrounding blanks; a request takes exactly the
// headers whose name is a token and whose value holds no control character, refusing the others with
// an argument error, and gives back what it took; an adapter builds a request exactly when every
// header is of that kind.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "Base/Exception.h"
#include "Engine/Network/HeaderNames.h"
#include "Engine/Network/ResponseHeaderLines.h"
#include "Engine/Network/WebRequest.h"
#include "Source/Framework/Core/Network/Http/RequestData.h"
#include "Source/Framework/Core/Network/Http/StavoWebRequestHttpAdapter.h"
#include "fuzz/Support/FuzzSupport.h"

namespace {

using namespace Plovix::Fuzz;

bool Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  return text.empty() || (kBlanks.find(text.front()) == std::string_view::npos &&
                          kBlanks.find(text.back()) == std::string_view::npos);
}

stavo::ResponseHeaderLines Gathered(std::string_view input) {
  stavo::ResponseHeaderLines response;
  for (std::size_t start = 0; start < input.size();) {
    const std::size_t end = std::min(input.find('\n', start), input.size() - 1);
    const std::string_view line = input.substr(start, end - start + 1);
    response.Add(line);
    start = end + 1;
  }
  return response;
}

void CheckGathered(const stavo::ResponseHeaderLines& response) {
  Require(response.StatusLine().empty() || response.StatusLine().starts_with("HTTP/"), "a status line is one");
  Require(Trimmed(response.StatusLine()), "the status line has no surrounding blanks");
  for (auto it = response.Headers().begin(); it != response.Headers().end(); ++it) {
    Require(!it->first.empty() && Trimmed(it->first) && Trimmed(it->second), "names and values are trimmed");
    for (auto other = std::next(it); other != response.Headers().end(); ++other) {
      Require(!stavo::HeaderNamesEqual(it->first, other->first), "each name appears once, whatever its case");
    }
  }
}

bool Valid(const std::string& name, const std::string& value) {
  return stavo::IsHttpToken(name) && stavo::IsHeaderValue(value);
}

void CheckPassedOn(const stavo::ResponseHeaderLines& response) {
  stavo::WebRequest request("http://127.0.0.1:9/", "GET");
  for (const auto& [name, value] : response.Headers()) {
    const bool valid = Valid(name, value);
    try {
      request.SetRequestHeader(name, value);
    } catch (const sys::ArgumentException&) {
      Require(!valid, "a request takes every header with a token name and a clean value");
      continue;
    }
    Require(valid, "a request refuses a header that could split or smuggle another");
    Require(request.GetRequestHeader(name) == value, "a request gives back the header it took");
  }
}

void CheckAdapterRequest(const stavo::ResponseHeaderLines& response) {
  bool allValid = true;
  for (const auto& [name, value] : response.Headers()) allValid = allValid && Valid(name, value);
  TovelGames::Framework::Core::Network::RequestData call;
  call.Url = "http://127.0.0.1:9/";
  call.Headers = response.Headers();
  try {
    const auto built = TovelGames::Framework::Core::Network::StavoWebRequestHttpAdapter::CreateStavoWebRequest(call);
    Require(allValid && built != nullptr, "an adapter builds a request only from valid headers");
  } catch (const sys::ArgumentException&) {
    Require(!allValid, "an adapter builds a request from any valid headers");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const stavo::ResponseHeaderLines response = Gathered(std::string_view(reinterpret_cast<const char*>(data), size));
  CheckGathered(response);
  CheckPassedOn(response);
  CheckAdapterRequest(response);
  return 0;
}
