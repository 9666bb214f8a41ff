#include "Sdk/Core/Storage/Profiling/StorageProfiler.h"

#include "Base/TypeRegistry.h"
#include "Sdk/Core/QLogger/QLoggerReflectionHelper.h"
#include "Sdk/Core/Storage/Profiling/StorageScopeManager.h"

// The logger's configuration loader reaches this file only by name; the library's link options keep it
// in every program through this symbol.
extern "C" void QalviStorageProfilerRegistration() {}

namespace Qalvi::Core::Util::Storage::Profiling {

namespace {

void Register(sys::TypeRegistry& registry) {
  const std::string name(QLogger::QLoggerReflectionHelper::kStorageProfiler);
  registry.RegisterStaticOperation<bool()>(name, "get_IsEnabled", [] { return StorageProfiler::IsEnabled(); });
  registry.RegisterStaticOperation<void(const std::string&, std::uint64_t)>(
      name, "RegisterStorageInputTransfer", [](const std::string& file, std::uint64_t dataSize) {
        StorageProfiler::RegisterStorageInputTransfer(file, dataSize);
      });
}

const sys::TypeRegistrar kRegistration(&Register);

}  // namespace

void StorageProfiler::Reset() {
  if (const auto manager = StorageScopeManager::StorageScopeManagerInstance()) manager->Reset();
}

void StorageProfiler::Dispose() {
  if (const auto manager = StorageScopeManager::StorageScopeManagerInstance()) manager->Dispose();
}

}  // namespace Qalvi::Core::Util::Storage::Profiling
