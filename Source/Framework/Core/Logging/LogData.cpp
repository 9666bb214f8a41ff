/*
 * Joins the fields of one record into a labelled text and prints it at once, without going through
 * an appender or a formatter.
 */
#include "Source/Framework/Core/Logging/LogData.h"

#include <iostream>

#include "Base/Format.h"

namespace TovelGames::Framework::Core::Logging {

bool LogData::Dump() const {
  std::string joinedArgs;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // The separator precedes every argument but the first: 1 and 2 give "1, 2".
    if (i > 0) joinedArgs += ", ";
    joinedArgs += args[i].ToString();
  }
  const std::string line = sys::Format(
      "LogData(Level={0}, Message={1}, Args={2}, Time={3}, Category={4}, FullCategoryName={5}, Exception={6})",
      logLevel, message, joinedArgs, time, category, fullCategoryName, exception);
  std::cout << line + "\n" << std::flush;
  return true;
}

}  // namespace TovelGames::Framework::Core::Logging
