#pragma once
// The desktop's opener: an http or https link goes to the system's opener program as its one argument,
// started without a shell and not waited for. Any other link is refused with a console warning.

#include <string>
#include <string_view>

#include "Engine/Core/UrlOpener.h"

namespace stavo {

class SystemUrlOpener final : public UrlOpener {
 public:
  // Found on PATH unless it names a path.
  explicit SystemUrlOpener(std::string program = "xdg-open");

  void Open(const std::string& url) override;

  // An http or https link (scheme in any case) with a host part, without spaces or control characters.
  static bool IsOpenableUrl(std::string_view url);

 private:
  std::string program_;
};

}  // namespace stavo
