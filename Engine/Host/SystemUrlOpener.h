#pragma once
// The desktop's opener: an http, https or mailto link goes to the system's opener program as its one
// argument, started without a shell and not waited for. Any other link is refused with a console warning.
// Warnings never repeat the link: store and mail links can carry tokens and the player's id.

#include <string>
#include <string_view>

#include "Engine/Core/UrlOpener.h"

namespace stavo {

class SystemUrlOpener final : public UrlOpener {
 public:
  // Found on PATH unless it names a path.
  explicit SystemUrlOpener(std::string program = "xdg-open");

  void Open(const std::string& url) override;

  // An http or https link with a host part, or a mailto link with an address part (scheme in any case),
  // without spaces or control characters.
  static bool IsOpenableUrl(std::string_view url);

 private:
  std::string program_;
};

}  // namespace stavo
