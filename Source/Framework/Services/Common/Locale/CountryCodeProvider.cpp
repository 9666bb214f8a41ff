/*
 * Gets the currency code and the matching locale by static calls into a Java class, both through
 * one helper. The helper turns a std::exception into an error log and an empty result, so callers
 * see a failure only as none.
 */
#include "Source/Framework/Services/Common/Locale/CountryCodeProvider.h"

#include <exception>

#include "Base/Exception.h"
#include "Engine/Java/AndroidJavaClass.h"
#include "Source/Framework/Core/Infra/ApplicationInfo.h"
#include "Source/Framework/Core/Logging/Logger.h"

namespace TovelGames::Framework::Services::Common::Locale {
namespace {

// The class handle is released whatever the call does.
template <class... A>
std::optional<std::string> CallPlugin(const char* method, const char* failure, A&&... args) {
  try {
    // Built inside the try block, because a missing plug-in class has to end as none just like a
    // failing method.
    stavo::AndroidJavaClass plugin(CountryCodeProviderPInvoke::PluginClassName);
    return plugin.CallStatic<std::string>(method, std::forward<A>(args)...);
  } catch (const std::exception&) {
    const std::exception_ptr error = std::current_exception();
    // The current locale is logged too, since the currency lookup depends on it.
    Core::Logging::Logger::Factory::Create<CountryCodeProviderPInvoke>().Error(
        std::string(failure) + sys::ExceptionMessage(error) + " (Locale: " +
            Core::Infra::ApplicationInfo::CurrentLocale() + ")",
        error);
    return std::nullopt;
  }
}

}  // namespace

std::optional<std::string> CountryCodeProvider::FetchCurrencyCodeFromCurrentLocale() {
  return CallPlugin("getCurrencyCodeStringFromLocale", "Getting currency code has failed with an exception: ");
}

std::optional<std::string> CountryCodeProvider::FetchLocaleFromCurrencyCode(const std::string& currencyCode) {
  return CallPlugin("findLocaleByCurrencyCode", "Getting locale from currency code has failed with an exception: ",
                    currencyCode);
}

}  // namespace TovelGames::Framework::Services::Common::Locale
