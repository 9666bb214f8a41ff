#include "Engine/Share/ShareSheet.h"

#include <system_error>
#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Core/Console.h"
#include "Engine/Core/LaterTurn.h"

namespace stavo {
namespace {

// The copy of an offered file in the data folder's share folder, which holds the last copy only; empty
// when it cannot be made.
std::filesystem::path KeepCopy(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::path(Application::persistentDataPath()) / "share";
  // The copy takes the offered file's own name, so earlier copies under other names would stay if
  // the folder were not emptied.
  std::filesystem::remove_all(folder, error);
  std::filesystem::create_directories(folder, error);
  const std::filesystem::path copy = folder / file.filename();
  if (error || !std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing, error)) {
    Console::LogWarning("Share sheet: no copy of " + file.string() + " kept: " + error.message());
    return {};
  }
  return copy;
}

}  // namespace

std::string ToString(ShareResult result) {
  switch (result) {
    case ShareResult::Shared:
      return "Shared";
    case ShareResult::NotShared:
      return "NotShared";
    case ShareResult::Unknown:
      break;
  }
  return "Unknown";
}

ShareSheetStandIn& ShareSheetStandIn::Instance() {
  static ShareSheetStandIn sheet;
  return sheet;
}

void ShareSheetStandIn::SetAnswer(ShareResult result, std::string chosenApp) {
  result_ = result;
  chosenApp_ = std::move(chosenApp);
}

void ShareSheet::Share(const std::filesystem::path& file, const std::string& subject, const std::string& text,
                       Callback onResult) {
  ShareSheetStandIn& sheet = ShareSheetStandIn::Instance();
  Console::Log("Share sheet: " + file.string() + " \"" + subject + "\" \"" + text + "\"");
  sheet.requests_.push_back({file, subject, text, KeepCopy(file)});
  // Captured by value, so a SetAnswer or Reset made before the callback runs cannot change this
  // answer.
  RunOnLaterTurn([result = sheet.result_, app = sheet.chosenApp_, onResult = std::move(onResult)] {
    if (onResult) onResult(result, app);
  });
}

}  // namespace stavo
