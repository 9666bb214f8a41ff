#pragma once
// How the platform opens an outside link for Application::OpenURL. Main thread.

#include <string>
#include <vector>

namespace stavo {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void Open(const std::string& url) = 0;
};

// Headless runs open nothing: the links are kept, in order, for tests to read.
class RecordingUrlOpener final : public UrlOpener {
 public:
  void Open(const std::string& url) override { openedUrls_.push_back(url); }
  const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

 private:
  std::vector<std::string> openedUrls_;
};

}  // namespace stavo
