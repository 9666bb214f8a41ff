#pragma once
// A component that shows a text on screen. The engine has no UI text yet; its text element implements
// this when it comes, and tests use a plain one.

#include <string>

namespace Plovix::Shell {

class ITextElement {
 public:
  virtual ~ITextElement() = default;
  virtual void SetText(std::string text) = 0;
  virtual const std::string& GetText() const = 0;
};

}  // namespace Plovix::Shell
