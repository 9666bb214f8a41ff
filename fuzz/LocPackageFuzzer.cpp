// The string package reader over fuzzed bytes. Every input either loads into a package whose every text
// offset reads inside its block, or is refused (a failed result, or EndOfStreamException,
// OverflowException or FormatException raised); a refused load leaves the package it was to merge into
// as it was. What loads writes back in a form that reads back to the same bytes, and the variation
// lookup answers every key of it. The seeds are packages written by LocPackageBuilder.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "Base/Exception.h"
#include "Sdk/Core/FileSystem/IOExceptions.h"
#include "Sdk/Localization/Lookup/InMemoryStringLookup.h"
#include "Sdk/Localization/Serialization/StringBinarySerializer.h"
#include "Sdk/Localization/Testing/LocPackageBuilder.h"
#include "fuzz/Support/FuzzSupport.h"

namespace {

using namespace Plovix::Fuzz;
using namespace Qalvi::Content::QLocalization;

std::string Written(const LocPackage& package) {
  std::ostringstream bytes;
  StringBinarySerializer().Serialize(package, "en_US", bytes, ExportVariant::Basic);
  return bytes.str();
}

// The package a load merges into: its bundle "Main" meets the seeds' own.
std::shared_ptr<LocPackage> MergeTarget() {
  Testing::LocPackageBuilder builder;
  builder.Add("Main", "kept", {.text = "kept"}).Add("Held", "other", {.text = "other"});
  return std::make_shared<LocPackage>(builder.Build());
}

// Null for a refused load.
std::shared_ptr<LocPackage> Loaded(const std::string& bytes, std::shared_ptr<LocPackage> target) {
  std::istringstream stream(bytes);
  try {
    const DeserializeResult read = StringBinarySerializer().Deserialize(&stream, std::nullopt, std::move(target),
                                                                         ExportVariant::Basic);
    return read.IsSuccessful() ? read.SuccessValue() : nullptr;
  } catch (const Qalvi::Core::Util::EndOfStreamException&) {
  } catch (const sys::OverflowException&) {
  } catch (const sys::FormatException&) {
  } catch (...) {
    Violated("the reader refuses only with a result, the end of the stream, an overflow or a format error");
  }
  return nullptr;
}

void CheckEveryOffsetReads(const LocPackage& package) {
  for (const auto& [bundleName, bundle] : package.Bundles) {
    for (const auto& [key, string] : bundle.Strings) {
      package.GetString(string.Value);
      if (string.Variations) {
        for (const LocVariationEntry& variation : *string.Variations) package.GetString(variation.StringValue);
      }
    }
  }
}

void CheckLookup(const std::string& bytes, const LocPackage& package) {
  InMemoryStringLookup lookup(std::make_shared<StringBinarySerializer>());
  std::istringstream stream(bytes);
  Require(lookup.Merge(&stream).IsSuccessful(), "what loads once loads into a lookup");
  for (const auto& [bundleName, bundle] : package.Bundles) {
    for (const auto& [key, string] : bundle.Strings) {
      const std::size_t slots = string.Variations && !string.Variations->empty() && (*string.Variations)[0].Attributes
                                    ? (*string.Variations)[0].Attributes->size()
                                    : 1;
      std::vector<LocStringAttributes> request(slots, LocStringAttributes(string.Attributes));
      Require(lookup.GetBestVariation(bundleName, key, true, request).has_value(), "every loaded key has a text");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  const std::shared_ptr<LocPackage> package = Loaded(bytes, nullptr);
  if (package) {
    CheckEveryOffsetReads(*package);
    const std::string rewritten = Written(*package);
    const std::shared_ptr<LocPackage> again = Loaded(rewritten, nullptr);
    Require(again != nullptr && Written(*again) == rewritten, "a loaded package writes back to a form that reads back");
    CheckLookup(bytes, *package);
  }

  const std::shared_ptr<LocPackage> target = MergeTarget();
  const std::string targetBefore = Written(*target);
  const std::shared_ptr<LocPackage> merged = Loaded(bytes, target);
  Require((merged != nullptr) == (package != nullptr), "merging loads exactly what loads alone");
  if (merged) {
    Require(merged == target, "a merge answers the package merged into");
    CheckEveryOffsetReads(*merged);
  } else {
    Require(Written(*target) == targetBefore, "a refused load leaves the merge target as it was");
  }
  return 0;
}
