/*
 * Checks the crash reporter's settings in the context and reads the options back in whichever
 * pointer form they were stored. Validate gathers its complaints in one string and hands it out
 * only on failure. OptionsOf is static and also used by CrashReporterService::CreateAdapter, so
 * options are read the same way in both places.
 */
#include "Source/Framework/Services/CrashReporter/CrashReporterContextDef.h"

#include "Source/Framework/Core/Context/Context.h"
#include "Source/Framework/Services/CrashReporter/Adapters/Bugsnag/CrashReporterBugsnagAdapterOptions.h"
#include "Source/Framework/Services/CrashReporter/Adapters/MultiAdapter/CrashReporterMultiAdapterOptions.h"
#include "Source/Framework/Services/CrashReporter/CrashReporterServiceConsts.h"
#include "Source/Framework/Services/CrashReporter/Exceptions/CrashReporterExceptions.h"

namespace TovelGames::Framework::Services::CrashReporter {

namespace {

using Adapters::ICrashReporterAdapterOptions;
using Adapters::Bugsnag::CrashReporterBugsnagAdapterOptions;
using Adapters::MultiAdapter::CrashReporterMultiAdapterOptions;
using ContextKeys = CrashReporterServiceConsts::Context;

// Mutable and const pointers are separate types to As, so each gets its own try; either one
// converts to the interface's const pointer.
template <class Options>
std::shared_ptr<const ICrashReporterAdapterOptions> StoredAs(const sys::Object& value) {
  if (const auto* mutableOptions = value.As<std::shared_ptr<Options>>()) return *mutableOptions;
  if (const auto* options = value.As<std::shared_ptr<const Options>>()) return *options;
  return nullptr;
}

std::string Key(std::string_view name) { return std::string(name); }

}  // namespace

CrashReporterContextDef::CrashReporterContextDef()
    : _logger(Core::Logging::Logger::Factory::Create<CrashReporterContextDef>()) {}

// A stored pointer that is itself empty fails each test and ends as none, the same as a value of a
// foreign type.
std::shared_ptr<const ICrashReporterAdapterOptions> CrashReporterContextDef::OptionsOf(const sys::Object& value) {
  if (auto options = StoredAs<ICrashReporterAdapterOptions>(value)) return options;
  if (auto options = StoredAs<CrashReporterBugsnagAdapterOptions>(value)) return options;
  return StoredAs<CrashReporterMultiAdapterOptions>(value);
}

// An absent key never reaches the validator: the answer is then false for a required key and true
// for an optional one.
bool CrashReporterContextDef::ValidateKey(std::string_view keyName, const Validator& validator, bool required) {
  const auto& context = Core::Context::GetInstance();
  if (!context.ContainsData(ContextKeys::Name, keyName)) return !required;
  return validator(context.GetData(ContextKeys::Name, keyName));
}

bool CrashReporterContextDef::Validate(std::string& notValidatedReason) {
  notValidatedReason.clear();
  const auto& context = Core::Context::GetInstance();
  if (!context.HasContext(ContextKeys::Name)) {
    notValidatedReason = "Context " + Key(ContextKeys::Name) + "is missing.";
    return false;
  }
  std::string reason = "Problem on context parameters : [" + Key(ContextKeys::Name) + "]: ";
  // Captures reason by reference, so text appended after this point is included. With both keys
  // absent the result is "Problem on context parameters : [ctx/crashreporterservice]:
  // Invalid:Adapter,Invalid:AdapterOptions,".
  const auto fail = [&] {
    notValidatedReason = reason;
    return false;
  };

  const bool adapterValid =
      ValidateKey(ContextKeys::KeyAdapter, [](const sys::Object& value) { return value.Is<AdapterNames>(); }, true);
  if (!adapterValid) reason += "Invalid:" + Key(ContextKeys::KeyAdapter) + ",";
  const bool optionsPresent = ValidateKey(
      ContextKeys::KeyAdapterOptions, [](const sys::Object& value) { return OptionsOf(value) != nullptr; }, true);
  if (!optionsPresent) {
    reason += "Invalid:" + Key(ContextKeys::KeyAdapterOptions) + ",";
    return fail();
  }
  // Held back until the options were looked up too, so one call can report both keys. Past this
  // line the name has the enum's type and the options exist.
  if (!adapterValid) return fail();

  const auto options = OptionsOf(context.GetData(ContextKeys::Name, ContextKeys::KeyAdapterOptions));
  bool optionsValid = true;
  // A refusal is only remembered here, so that a mismatch with the adapter below can join the same
  // reason. Exceptions of other types leave Validate.
  try {
    options->Validate();
  } catch (const Exceptions::CrashReporterAdapterOptionsValidationException& e) {
    reason += e.Message() + ":" + Key(ContextKeys::KeyAdapterOptions) + ",";
    optionsValid = false;
  }

  switch (*context.GetData(ContextKeys::Name, ContextKeys::KeyAdapter).As<AdapterNames>()) {
    case AdapterNames::Bugsnag:
      // A cast, not a comparison of types, so classes derived from the adapter's options class
      // pass too.
      if (!std::dynamic_pointer_cast<const CrashReporterBugsnagAdapterOptions>(options)) {
        reason += "Value should be either or inherited from CrashReporterBugsnagAdapterOptions:" +
                  Key(ContextKeys::KeyAdapterOptions) + ",";
        return fail();
      }
      break;
    case AdapterNames::Firebase:
      _logger.Fatal(
          "Running Firebase in CrashReporterService requires the firebase/crashlytics-stavo package. Please add it "
          "to your composer.json file and run 'oxet update' command.");
      break;
    case AdapterNames::MultiAdapter:
      if (!std::dynamic_pointer_cast<const CrashReporterMultiAdapterOptions>(options)) {
        reason += "Value should be either or inherited from CrashReporterMultiAdapterOptions:" +
                  Key(ContextKeys::KeyAdapterOptions) + ",";
        return fail();
      }
      break;
  }
  if (!optionsValid) return fail();
  return true;
}

}  // namespace TovelGames::Framework::Services::CrashReporter
