// The gzip decompression over fuzzed members and compact-Base64 texts. Both refuse only with
// sys::FormatException; a member inflates to exactly the size it must hold, whatever size is claimed,
// and what either reads compresses to a form that reads back to it; any text survives compression.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "Base/Exception.h"
#include "Source/Framework/Core/Compression/CompressUtils.h"
#include "Source/Framework/Core/Compression/Gzip.h"
#include "fuzz/Support/FuzzSupport.h"

namespace {

using namespace Plovix::Fuzz;
using namespace TovelGames::Framework::Core::Compression;

std::optional<std::string> Inflated(const std::function<std::string()>& inflate) {
  try {
    return inflate();
  } catch (const sys::FormatException&) {
    return std::nullopt;
  } catch (...) {
    Violated("decompression refuses only with sys::FormatException");
  }
}

void CheckMember(const std::vector<std::uint8_t>& member, std::size_t expectedSize) {
  const auto content = Inflated([&] { return GzipDecompress(member, expectedSize); });
  if (!content) return;
  Require(content->size() == expectedSize, "a member inflates to exactly the size it must hold");
  Require(GzipDecompress(GzipCompress(*content), content->size()) == *content, "inflated content survives gzip");
}

void CheckCompactText(const std::string& text) {
  const auto content = Inflated([&] { return CompressUtils::DecompressGzip(text); });
  if (content) {
    Require(CompressUtils::DecompressGzip(CompressUtils::CompressGzip(*content)) == *content,
            "decompressed text compresses to a form that reads back to it");
  }
  Require(CompressUtils::DecompressGzip(CompressUtils::CompressGzip(text)) == text, "any text survives compression");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  // Sizes beyond what the input can inflate to test that memory follows the content, not the claim.
  const std::size_t expectedSize = input.ConsumeIntegral<std::uint32_t>();
  const std::vector<std::uint8_t> member = input.ConsumeRemainingBytes<std::uint8_t>();
  CheckMember(member, expectedSize);
  CheckCompactText(std::string(member.begin(), member.end()));
  return 0;
}
