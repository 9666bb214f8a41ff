#pragma once
// The platform's native share sheet, as the game calls it: a file, a subject and a text are offered to
// the apps of the device, and the sheet answers on the main thread on a later turn with the outcome and
// the app the player chose. On this machine the stand-in answers as scripted (by default "Shared" with
// the app "stand-in"), logs each call to the console and keeps a copy of the last offered file (only
// that one) in the data folder's "share" folder. Main thread only.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace stavo {

enum class ShareResult { Shared, NotShared, Unknown };

// "Shared", "NotShared", "Unknown".
std::string ToString(ShareResult result);

class ShareSheet {
 public:
  using Callback = std::function<void(ShareResult result, const std::string& chosenApp)>;

  ShareSheet() = delete;

  static void Share(const std::filesystem::path& file, const std::string& subject, const std::string& text,
                    Callback onResult);
};

// What the stand-in answers and what it was asked.
class ShareSheetStandIn final {
 public:
  struct Request {
    std::filesystem::path file;
    std::string subject;
    std::string text;
    // The kept copy; empty when the file could not be copied.
    std::filesystem::path copy;
  };

  static ShareSheetStandIn& Instance();

  void SetAnswer(ShareResult result, std::string chosenApp);
  const std::vector<Request>& requests() const { return requests_; }
  void Reset() { *this = ShareSheetStandIn(); }

 private:
  friend class ShareSheet;
  ShareSheetStandIn() = default;

  ShareResult result_ = ShareResult::Shared;
  std::string chosenApp_ = "stand-in";
  std::vector<Request> requests_;
};

}  // namespace stavo
