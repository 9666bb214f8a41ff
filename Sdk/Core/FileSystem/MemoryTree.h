#pragma once
// Walks of the in-memory file tree.

#include <memory>
#include <string>
#include <vector>

#include "Sdk/Core/FileSystem/FileSystemInMemory.h"

namespace Qalvi::Core::Util::MemoryTree {

// The pieces of the path's absolute form.
std::vector<std::string> Pieces(const FileSystemInMemory::State& state, const std::string& path);
// The absolute form of a path, as text.
std::string Absolute(const FileSystemInMemory::State& state, const std::string& path);
std::string Join(const std::string& path, const std::string& name);

// The directory named by the first `count` pieces; none when one is missing. A file on the way raises
// IOException "The directory specified by path is a file" when `fileIsError`, else answers none.
std::shared_ptr<MemoryDirectory> Walk(const FileSystemInMemory::State& state, const std::vector<std::string>& pieces,
                                      std::size_t count, bool create, bool fileIsError);

}  // namespace Qalvi::Core::Util::MemoryTree
