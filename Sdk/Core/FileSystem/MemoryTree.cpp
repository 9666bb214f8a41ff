/*
 * Turns path text into pieces and follows them through the tree of in-memory directories. Pieces
 * puts the working directory's pieces in front when the path is relative; Absolute builds its text
 * from that result. Walk takes pieces with a count, so a count one short of the end answers the
 * parent directory.
 */
#include "Sdk/Core/FileSystem/MemoryTree.h"

#include "Sdk/Core/FileSystem/IOExceptions.h"

namespace Qalvi::Core::Util::MemoryTree {

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Runs of separators, and those at either end, give no empty piece: "/a//b/" yields "a" and "b".
// The names "." and ".." are kept as plain pieces.
void AppendPieces(const std::string& path, std::vector<std::string>& pieces) {
  std::string piece;
  for (const char c : path) {
    if (!IsSeparator(c)) {
      piece += c;
    } else if (!piece.empty()) {
      pieces.push_back(std::move(piece));
      // A moved-from string has an unspecified value, so it is emptied before the next piece
      // grows.
      piece.clear();
    }
  }
  if (!piece.empty()) pieces.push_back(std::move(piece));
}

}  // namespace

std::vector<std::string> Pieces(const FileSystemInMemory::State& state, const std::string& path) {
  std::vector<std::string> pieces;
  if (!path.starts_with(FileSystemInMemory::Separator)) AppendPieces(state.cwd, pieces);
  AppendPieces(path, pieces);
  return pieces;
}

std::string Absolute(const FileSystemInMemory::State& state, const std::string& path) {
  std::string absolute;
  for (const std::string& piece : Pieces(state, path)) absolute += std::string(FileSystemInMemory::Separator) + piece;
  return absolute.empty() ? std::string(FileSystemInMemory::Separator) : absolute;
}

std::string Join(const std::string& path, const std::string& name) {
  if (path.empty()) return name;
  return IsSeparator(path.back()) ? path + name : path + std::string(FileSystemInMemory::Separator) + name;
}

std::shared_ptr<MemoryDirectory> Walk(const FileSystemInMemory::State& state, const std::vector<std::string>& pieces,
                                      std::size_t count, bool create, bool fileIsError) {
  // A count of 0 answers the root itself. The count must not exceed the number of pieces, as the
  // loop does not check it.
  std::shared_ptr<MemoryDirectory> directory = state.root;
  for (std::size_t i = 0; i < count; ++i) {
    MemoryEntry* entry = directory->Find(pieces[i]);
    if (!entry) {
      if (!create) return nullptr;
      directory->Set(pieces[i], MemoryEntry{std::make_shared<MemoryDirectory>(), nullptr});
      entry = directory->Find(pieces[i]);
    }
    if (!entry->directory) {
      if (fileIsError) throw IOException("The directory specified by path is a file");
      return nullptr;
    }
    directory = entry->directory;
  }
  return directory;
}

}  // namespace Qalvi::Core::Util::MemoryTree
