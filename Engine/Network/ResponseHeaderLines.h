#pragma once
// The status line and headers of a response, gathered from the raw header lines curl hands over one
// at a time during the transfer (main thread, inside the pump's step). A status line starts a response
// afresh, so that a redirect's headers never mix with the final answer's; a header repeated in any
// letter case joins its first occurrence's value with ", ", as HTTP allows, so each name appears once
// (an empty occurrence joins nothing).

#include <string>
#include <string_view>

#include "Engine/Network/WebRequestHandlers.h"

namespace stavo {

class ResponseHeaderLines {
 public:
  // One line as received, its line break included; a line that is neither a status line nor a header
  // with a name (the blank line that ends the headers, say) changes nothing.
  void Add(std::string_view rawLine);

  const std::string& StatusLine() const { return statusLine_; }
  const WebHeaders& Headers() const { return headers_; }

 private:
  std::string statusLine_;
  WebHeaders headers_;
};

}  // namespace stavo
