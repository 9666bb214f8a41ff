#pragma once
// Where the font files are: the one place that knows the folders fonts are installed in. A file name
// is looked up in the system's and the user's font folders (and the folders below them); a result is
// kept for the process, as installing fonts while the game runs is not supported. Main thread only.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace stavo {

// The first file of that name in the font folders, or none.
std::optional<std::filesystem::path> FindFontFile(std::string_view fileName);

// The folders searched, for error lines ("/usr/share/fonts, ...").
std::string FontFolderList();

}  // namespace stavo
