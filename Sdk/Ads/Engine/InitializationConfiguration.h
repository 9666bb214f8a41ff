#pragma once
// What the engine server answers to "getInitConfig": which implementation to run, the configuration's
// name and the configuration values of the engine's components, as the JSON reader produced them (texts,
// booleans, 64-bit whole numbers, doubles, nested maps and lists). Reads are exact-type: a value of
// another type reads as the default, nothing is converted. Immutable after construction except for the
// values, which nothing rewrites. Main thread only, apart from the built-in configurations' credentials,
// which are written once at start-up before any start.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Sdk/Core/Collections/Getters.h"
#include "Sdk/Core/Collections/LooseData.h"

namespace Qalvi::QADE {

class InitializationConfiguration {
 public:
  // Which implementation of the engine the objects handed to it are switched to.
  enum class Implementation : std::int32_t { Native = 0, StavoQade = 1 };

  struct ConfigKeys {
    // The engine log level by name, any letter case; the facade's default is Warning.
    static constexpr std::string_view LogLevel = "logLevel";
    // Seconds, a 32-bit integer; the report service's default is 300.
    static constexpr std::string_view AutoFlushInterval = "autoFlushInterval";
    // The report service's default is true.
    static constexpr std::string_view ShouldReportEvents = "shouldReportEvents";
    static constexpr std::string_view RedirectorHost = "redirectorHost";
    // A nested map: the mediator's variant, context text, name and switch.
    static constexpr std::string_view QadeMediator = "qade_mediator";
  };

  static constexpr std::string_view PlaceholderNativeName = "Native";
  static constexpr std::string_view PlaceholderTestName = "TestConfig";

  // The mediation network's test credentials that the built-in test configuration carries. They come
  // from the deployment settings, never from the code.
  struct TestMediatorCredentials {
    std::string appId;
    std::string appSignature;
  };
  static void SetTestMediatorCredentials(TestMediatorCredentials credentials);

  // The values may be none.
  InitializationConfiguration(std::string name, Implementation type, Core::Util::LooseMapPtr configurations)
      : name_(std::move(name)), type_(type), configurations_(std::move(configurations)) {}

  const std::string& Name() const { return name_; }
  Implementation Type() const { return type_; }
  const Core::Util::LooseMapPtr& Configurations() const { return configurations_; }
  void SetConfigurations(Core::Util::LooseMapPtr configurations) { configurations_ = std::move(configurations); }

  // The value under the key when it is present and exactly a T; the default otherwise (also without
  // values, for a value stored as none, and for a 64-bit number read as a 32-bit one).
  template <class T>
  T GetConfig(std::string_view key, T defaultValue) const {
    if (!configurations_) return defaultValue;
    return Core::Util::CollectionsUtil::GetOrDefault<T>(*configurations_, key, std::move(defaultValue));
  }

  // Named "Native", of type Native, with no values.
  static std::shared_ptr<InitializationConfiguration> GetEmptyNativeConfiguration();
  // Named "TestConfig", of type StavoQade: the test mediator ("qade_mediator", with the test
  // credentials in its "context" text) and the test network start-up ("qade_network_init").
  static std::shared_ptr<InitializationConfiguration> GetTestStavoQadeConfiguration();

  // "name = <name> type = <type> Configurations = <the values as JSON>", with the values of members named
  // like a signature, secret or token redacted, also inside texts that hold JSON: the text is logged.
  std::string ToString() const;

 private:
  std::string name_;
  Implementation type_;
  Core::Util::LooseMapPtr configurations_;
};

// "Native", "StavoQade", or the decimal digits of a number outside the enumeration.
std::string NameOf(InitializationConfiguration::Implementation implementation);

}  // namespace Qalvi::QADE
