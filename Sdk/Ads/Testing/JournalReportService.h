/*
 * Turns calls of the report interface into lines of text, so a test can compare order and
 * arguments with a plain list of strings. The consent report serializes its fields itself; the
 * other operations turn each argument into text with Of or Names and let Write join and append
 * them.
 */
#pragma once
// A report service for tests that writes each report it is asked for as one line of a journal:
// "report <name> <fields as JSON>" for a consent event, and the operation's name followed by its
// arguments, separated by spaces (none written as "-"), for the others.

#include <cstdint>
#include <string>
#include <vector>

#include "Sdk/Ads/Engine/IReportService.h"
#include "Sdk/Core/JsonUtil/PlainJson.h"

namespace Qalvi::QADE::testing {

class JournalReportService final : public IReportService {
 public:
  using Journal = std::vector<std::string>;

  // Keeps a reference to the caller's vector, which must outlive this service. Several writers can
  // share one vector, and their lines then stand in the order of the calls.
  explicit JournalReportService(Journal& journal) : journal_(journal) {}

  void ReportCmpAdConsent(const std::string& eventName, const Core::Util::LooseMap& eventFields) override {
    // The serializer is given a shared map, so the fields are copied into one first.
    journal_.push_back("report " + eventName + " " +
                       Core::JsonUtil::PlainJson::Serialize(std::make_shared<Core::Util::LooseMap>(eventFields), false));
  }
  void ReportSelectAdsCompleted(const std::vector<std::string>& slotNames, const Text& requestId,
                                std::int64_t durationMs, std::int64_t selectAdsMs, std::int64_t authMs,
                                std::int64_t prepareMs, std::int64_t cachedResultDuration) override {
    // Arguments are written in the order of the parameters. Slots a and b, no request id and the
    // times 9, 4, 3, 2 and 0 give "ReportSelectAdsCompleted a,b - 9 4 3 2 0".
    Write("ReportSelectAdsCompleted", {Names(slotNames), Of(requestId), Of(durationMs), Of(selectAdsMs), Of(authMs),
                                       Of(prepareMs), Of(cachedResultDuration)});
  }
  void ReportSelectAdsFailed(const std::vector<std::string>& slotNames, const Text& requestId,
                             std::int64_t durationMs, std::int64_t selectAdsMs, std::int64_t authMs,
                             std::int64_t prepareMs, const Text& cause, const Text& message) override {
    Write("ReportSelectAdsFailed", {Names(slotNames), Of(requestId), Of(durationMs), Of(selectAdsMs), Of(authMs),
                                    Of(prepareMs), Of(cause), Of(message)});
  }
  void ReportActivityRewardValidationStarted(const Text& slotName, const Text& impressionId) override {
    Write("ReportActivityRewardValidationStarted", {Of(slotName), Of(impressionId)});
  }
  void ReportActivityRewardValidationSuccess(const Text& slotName, const Text& impressionId) override {
    Write("ReportActivityRewardValidationSuccess", {Of(slotName), Of(impressionId)});
  }
  void ReportActivityRewardValidationFailed(const Text& slotName, const Text& impressionId) override {
    Write("ReportActivityRewardValidationFailed", {Of(slotName), Of(impressionId)});
  }
  void ReportIncentivizedCreditNotify(const Text& slotName, std::int32_t notifyCount, bool retryLimit,
                                      bool hasDelegate) override {
    Write("ReportIncentivizedCreditNotify", {Of(slotName), Of(notifyCount), Of(retryLimit), Of(hasDelegate)});
  }
  void ReportIncentivizedCreditProcessed(const Text& slotName, const Text& impressionId,
                                         const Text& surfaceName) override {
    Write("ReportIncentivizedCreditProcessed", {Of(slotName), Of(impressionId), Of(surfaceName)});
  }

 private:
  // The dash keeps an absent value's place, so the arguments after it do not move up.
  static std::string Of(const Text& text) { return text ? *text : "-"; }
  static std::string Of(std::int64_t number) { return std::to_string(number); }
  // Needed beside the 64-bit overload: a 32-bit number converts equally well to std::int64_t and
  // to bool, so the call would be ambiguous without it.
  static std::string Of(std::int32_t number) { return std::to_string(number); }
  static std::string Of(bool flag) { return flag ? "true" : "false"; }
  static std::string Names(const std::vector<std::string>& names) {
    std::string text;
    // Puts a comma before each name once there is text: a and b give "a,b". No names give an empty
    // argument, which shows in the line as two spaces in a row.
    for (const std::string& name : names) text += (text.empty() ? "" : ",") + name;
    return text;
  }
  void Write(const std::string& operation, const std::vector<std::string>& arguments) {
    std::string line = operation;
    for (const std::string& argument : arguments) line += " " + argument;
    journal_.push_back(line);
  }

  Journal& journal_;
};

}  // namespace Qalvi::QADE::testing
