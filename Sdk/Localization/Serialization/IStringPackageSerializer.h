#pragma once
// Writes packages to and reads them from byte streams. A read package comes back as a shared package,
// or merged into the one given, so that a lookup can keep growing one package load after load.

#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "Sdk/Core/Results/CoreErrors.h"
#include "Sdk/Core/Results/Result.h"
#include "Sdk/Localization/Package/ExportVariant.h"
#include "Sdk/Localization/Package/LocPackage.h"

namespace Qalvi::Content::QLocalization {

using DeserializeResult = Core::Util::Result<std::shared_ptr<LocPackage>, Core::Util::DeserializationError>;

class IStringPackageSerializer {
 public:
  virtual ~IStringPackageSerializer() = default;

  // Leaves the stream open. `locale` and `exportVariant` change nothing.
  virtual void Serialize(const LocPackage& inputPackage, const std::string& locale, std::ostream& outputStream,
                         ExportVariant exportVariant) = 0;
  // `inputStream` may be null (a failed result). With `locPackage`, the package read is merged into it
  // once read whole, and `locPackage` is the success value. `bundleName` and `exportVariant` change
  // nothing.
  virtual DeserializeResult Deserialize(std::istream* inputStream, const std::optional<std::string>& bundleName,
                                        std::shared_ptr<LocPackage> locPackage, ExportVariant exportVariant) = 0;
};

}  // namespace Qalvi::Content::QLocalization
