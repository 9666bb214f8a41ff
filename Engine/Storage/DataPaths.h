#pragma once
// The folders the application keeps its data in. Environment overrides let tests and several
// instances run without sharing state.

#include <filesystem>
#include <string_view>

namespace stavo {

// The name the engine uses for the persistent folder in texts.
inline constexpr std::string_view kPersistentDataFolderName = "PersistentDataFolder";

struct DataPaths {
  std::filesystem::path persistentDataPath;
  std::filesystem::path temporaryCachePath;
  std::filesystem::path dataPath;

  // persistent: $STAVO_DATA_DIR, else $XDG_DATA_HOME/<company>/<product> (XDG default ~/.local/share);
  // temporary: $STAVO_TEMP_DIR, else <$TMPDIR or /tmp>/<company>/<product>.
  // Both folders are created; no path ends with a separator. Throws sys::Exception when a folder
  // cannot be created.
  static DataPaths FromEnvironment(std::string_view company, std::string_view product,
                                   std::filesystem::path dataPath);
};

}  // namespace stavo
