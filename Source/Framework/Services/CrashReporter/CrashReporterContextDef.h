#pragma once
// The crash reporter's settings in the context "ctx/crashreporterservice": the adapter's name and its
// options. The options may be stored as the interface's pointer or as either options class's pointer.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Base/Object.h"
#include "Source/Framework/Core/Context/ISubContextDef.h"
#include "Source/Framework/Core/Logging/Logger.h"
#include "Source/Framework/Services/CrashReporter/Adapters/ICrashReporterAdapterOptions.h"

namespace TovelGames::Framework::Services::CrashReporter {

class CrashReporterContextDef : public Core::ISubContextDef {
 public:
  using Validator = std::function<bool(const sys::Object&)>;

  CrashReporterContextDef();

  void Init() override {}
  bool Validate(std::string& notValidatedReason) override;

  // The stored options, or none when the value holds no options.
  static std::shared_ptr<const Adapters::ICrashReporterAdapterOptions> OptionsOf(const sys::Object& value);

 private:
  static bool ValidateKey(std::string_view keyName, const Validator& validator, bool required);

  Core::Logging::Logger& _logger;
};

}  // namespace TovelGames::Framework::Services::CrashReporter
