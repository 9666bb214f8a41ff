/*
 * Asks ICU for a calendar by its keyword and holds it behind a shared pointer, with Data defined
 * here so that the header needs no ICU includes. The factories differ in the keyword they hand to
 * the private constructor.
 */
#include "Sdk/Core/Globalization/Calendar.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>

#include "Base/Exception.h"

namespace Qalvi::Core::Util {

struct Calendar::Data {
  std::unique_ptr<icu::Calendar> calendar;
};

Calendar::Calendar(const char* type) {
  UErrorCode status = U_ZERO_ERROR;
  auto data = std::make_shared<Data>();
  data->calendar.reset(icu::Calendar::createInstance(icu::Locale("", "", "", (std::string("calendar=") + type).c_str()), status));
  // U_FAILURE is false for ICU's warnings, so a fallback warning does not raise.
  if (U_FAILURE(status) || !data->calendar) {
    throw sys::InvalidOperationException(std::string("The calendar ") + type + " is not available: " + u_errorName(status));
  }
  type_ = data->calendar->getType();
  data_ = std::move(data);
}

Calendar Calendar::ThaiBuddhist() { return Calendar("buddhist"); }
Calendar Calendar::UmAlQura() { return Calendar("islamic-umalqura"); }
Calendar Calendar::Hijri() { return Calendar("islamic"); }

}  // namespace Qalvi::Core::Util
