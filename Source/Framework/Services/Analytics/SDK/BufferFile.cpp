/*
 * Turns a queue of events into encrypted lines of text and back. Write serialises, encrypts and
 * joins the events, then swaps the finished file in. Read goes the other way through ReadLines,
 * which decrypts the lines before they are parsed. Both directions build their cipher from the
 * same stored key and IV and rely on that match.
 */
#include "Source/Framework/Services/Analytics/SDK/BufferFile.h"

#include <exception>

#include "Engine/Storage/DurableFile.h"
#include "Source/Framework/Core/Crypto/RecordCipher.h"
#include "Source/Framework/Core/File/TemporarySibling.h"
#include "Source/Framework/Core/Paths/PathProvider.h"
#include "Source/Framework/Services/Analytics/SDK/EventJson.h"

namespace TovelGames::Framework::Services::Analytics::SDK {
namespace {

// Cuts at each '\n' and needs no final one: "a\n\nb" gives "a", "" and "b", while "a\n" gives just
// "a", because start (2) has then reached the size.
std::vector<std::string> SplitLines(const std::string& content) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    lines.push_back(content.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::string BufferFile::PathFor(std::string_view fileName) {
  return Core::PathProvider::persistentDataPath() + "/" + std::string(fileName);
}

BufferFile::BufferFile(std::string path, const Libraries::AnalyticsCipher& cipher)
    : path_(std::move(path)), cipher_(cipher), logger_(Core::Logging::Logger::Factory::Create<BufferFile>()) {}

std::vector<std::string> BufferFile::ReadLines() const {
  // Stands outside the try below, so a read error reaches the caller instead of passing for an
  // empty queue.
  const std::optional<std::string> content = stavo::ReadFileIfExists(path_);
  if (!content) return {};
  Core::Crypto::RecordCipher cipher(cipher_.HexKey, cipher_.IV);
  std::vector<std::string> lines;
  for (const std::string& line : SplitLines(*content)) {
    // An empty line is skipped without a log; it would otherwise go to Decrypt as if it were a
    // record.
    if (line.empty()) continue;
    try {
      lines.push_back(cipher.Decrypt(line));
    } catch (const std::exception&) {
      logger_.Error("[Analytics] Dropped a buffer line of '" + path_ + "' that does not decrypt.",
                    std::current_exception());
    }
  }
  return lines;
}

std::vector<Event> BufferFile::Read() const {
  std::vector<Event> events;
  for (const std::string& line : ReadLines()) {
    try {
      events.push_back(EventJson::Deserialize(line));
    } catch (const std::exception&) {
      logger_.Error("[Analytics] Dropped a buffer line of '" + path_ + "' that is not an event.",
                    std::current_exception());
    }
  }
  return events;
}

void BufferFile::Write(const std::vector<Event>& events) const {
  // The whole content is built before the disk is touched, so a failing Serialize or Encrypt
  // leaves the current file as it was. An empty list still writes a file, of zero bytes, which
  // reads back as no events.
  Core::Crypto::RecordCipher cipher(cipher_.HexKey, cipher_.IV);
  std::string content;
  for (const Event& ev : events) {
    content += cipher.Encrypt(EventJson::Serialize(ev));
    content += '\n';
  }
  // What a writer killed before its rename left would otherwise pile up.
  Core::File::TemporarySibling::RemoveLeftovers(path_);
  Core::File::TemporarySibling copy(path_);
  copy.Write(content);
  copy.RenameOverTarget();
}

// Gives the line without the '\n' that Write appends.
std::string BufferFile::EncryptLine(const Event& ev) const {
  return Core::Crypto::RecordCipher(cipher_.HexKey, cipher_.IV).Encrypt(EventJson::Serialize(ev));
}

// Unlike Read, this catches nothing, so the caller has to handle a bad line.
Event BufferFile::DecryptLine(std::string_view line) const {
  return EventJson::Deserialize(Core::Crypto::RecordCipher(cipher_.HexKey, cipher_.IV).Decrypt(line));
}

}  // namespace TovelGames::Framework::Services::Analytics::SDK
