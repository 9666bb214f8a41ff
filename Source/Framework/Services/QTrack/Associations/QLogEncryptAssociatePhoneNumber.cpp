/*
 * Holds a phone number with its country and turns them into a request record; the number is
 * checked once, at construction, and not again in CreateRequest.
 */
#include "Source/Framework/Services/QTrack/Associations/QLogEncryptAssociatePhoneNumber.h"

#include <utility>

#include "Source/Framework/Services/Common/Pavix/Validation.h"

namespace TovelGames::Framework::Services::QTrack {

QLogEncryptAssociatePhoneNumber::QLogEncryptAssociatePhoneNumber(std::optional<std::string> phoneNumber,
                                                                 std::optional<std::string> country)
    : Value(std::move(phoneNumber)), Kingdom(std::move(country)) {
  // Reads the member because phoneNumber has been moved from; the country is not checked.
  Common::ValidationHelper::ValidateString(Value, "PhoneNumber", false);
}

std::shared_ptr<QApi::QLogEncryptAssociateRequestData> QLogEncryptAssociatePhoneNumber::CreateRequest(
    const std::string& clientId, std::int64_t clientDeviceTs) {
  return std::make_shared<QApi::QLogEncryptAssociateRequestPhoneNumberData>(Value, Kingdom, clientId, clientDeviceTs);
}

}  // namespace TovelGames::Framework::Services::QTrack
