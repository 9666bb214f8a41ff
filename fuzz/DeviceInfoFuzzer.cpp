// The device information read from platform text over fuzzed input: the storage volumes' JSON and the
// operating-system version. The volume list refuses only with the JSON reader's documented errors or,
// for an element that is no object, an invalid cast; every volume it reads has both sizes. A version
// that reads prints to a text that reads back to the same version.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Base/Exception.h"
#include "Sdk/Core/JsonUtil/ParseException.h"
#include "Sdk/Core/Platform/Stavo/DeviceStorageInfoText.h"
#include "Sdk/Core/Platform/Version.h"
#include "fuzz/Support/FuzzSupport.h"

namespace {

using namespace Plovix::Fuzz;
using Qalvi::Core::Platform::DeviceStorageInfo;
using Qalvi::Core::Platform::Version;

void CheckStorageVolumes(std::string_view text) {
  std::vector<DeviceStorageInfo> volumes;
  try {
    volumes = Qalvi::Core::Platform::DeviceStorageInfoText::Parse(text);
  } catch (const Qalvi::Core::JsonUtil::ParseException&) {
    return;
  } catch (const sys::ArgumentException&) {
    return;
  } catch (const sys::IndexOutOfRangeException&) {
    return;
  } catch (const sys::InvalidCastException&) {
    return;
  } catch (const std::exception& error) {
    Violated(std::string("the volume list refuses only with the reader's errors or a cast error, not: ") +
             error.what());
  }
  for (const DeviceStorageInfo& volume : volumes) {
    Require(!volume.RemainingSizeInBytes.empty() && !volume.TotalSizeInBytes.empty(),
            "every volume has both sizes, \"Unknown\" when missing");
  }
}

void CheckVersion(std::string_view text) {
  const std::optional<Version> version = Version::TryParse(text);
  if (!version) return;
  Require(version->Build() >= -1 && version->Revision() >= -1, "missing components are -1, others not negative");
  const std::optional<Version> reread = Version::TryParse(version->ToString());
  Require(reread == version, "a printed version reads back to itself");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SilenceConsole();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckStorageVolumes(text);
  CheckVersion(text);
  return 0;
}
