#pragma once
// Damaged stored files are kept beside the file they replaced rather than deleted, so that nothing the
// player saved is lost to a reset: "<name>.corrupt", then "<name>.corrupt.1", … A set of files that
// belong together (a data file and its signature) is kept under one suffix. Never throws.

#include <filesystem>
#include <initializer_list>
#include <string>

namespace stavo {

// The first of ".corrupt", ".corrupt.1", … under which none of `files` has a kept copy yet.
std::string FreeAsideSuffix(std::initializer_list<std::filesystem::path> files);

// Deletes every copy kept beside `file`; the file itself stays.
void RemoveAsideCopies(const std::filesystem::path& file);

}  // namespace stavo
