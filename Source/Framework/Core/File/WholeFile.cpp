/*
 * Reads or writes a whole file through a handle that lives for one call; reading goes on until a
 * read returns 0 and does not rely on a reported size.
 */
#include "Source/Framework/Core/File/WholeFile.h"

#include <fcntl.h>

#include "Source/Framework/Core/File/FileHandle.h"

namespace TovelGames::Framework::Core::File {

std::string ReadWholeFile(const std::string& path) {
  FileHandle file(path, O_RDONLY);
  std::string content;
  std::size_t filled = 0;
  for (;;) {
    // The buffer grows when it is full, to 64 KiB, 128 KiB and so on, so the read below has room
    // for at least one byte and a count of 0 means the end.
    if (filled == content.size()) content.resize(content.empty() ? 64 * 1024 : content.size() * 2);
    const std::size_t count = file.Read(content.data() + filled, content.size() - filled);
    if (count == 0) break;
    filled += count;
  }
  content.resize(filled);
  return content;
}

std::string ReadWholeTextFile(const std::string& path) {
  std::string content = ReadWholeFile(path);
  if (std::string_view(content).starts_with(kUtf8ByteOrderMark)) content.erase(0, kUtf8ByteOrderMark.size());
  return content;
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  FileHandle file(path, O_WRONLY | O_CREAT | O_TRUNC);
  file.Write(bytes);
  file.Close();
}

}  // namespace TovelGames::Framework::Core::File
