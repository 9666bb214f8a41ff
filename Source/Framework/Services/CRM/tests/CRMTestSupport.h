/*
 * Provides test doubles for both ends of a CRM call. The handlers stand where redeemed codes and
 * gifts are delivered, Outcome supplies the callbacks a caller passes in, and the scripted service
 * takes the place of the whole CRM service. None of them answers on its own initiative: the
 * handlers return a result fixed at construction, and the scripted service stays silent until the
 * test calls a stored callback.
 */
#pragma once
// What the CRM tests share: handlers that record what they are given and answer as scripted, and the
// outcome of one call.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Source/Framework/Core/Services/AbstractService.h"
#include "Source/Framework/Services/CRM/ICRMService.h"
#include "Source/Framework/Services/CRM/Interfaces/ICRMServiceRedeemCode.h"
#include "Source/Framework/Services/CRM/Interfaces/ICRMServiceRedeemGift.h"

namespace TovelGames::Framework::Services::CRM::Testing {

class RecordingCodeHandler final : public Interfaces::ICRMServiceRedeemCode {
 public:
  RecordingCodeHandler(std::string product, bool grants) : product_(std::move(product)), grants_(grants) {}
  std::string GetProductType() override { return product_; }
  // The data is recorded before the fixed result is returned, so refused redemptions show up in
  // received too.
  bool CompleteRedeem(const Data::RedeemedCodeData& data) override {
    received.push_back(data);
    return grants_;
  }
  std::vector<Data::RedeemedCodeData> received;

 private:
  std::string product_;
  bool grants_;
};

class RecordingGiftHandler final : public Interfaces::ICRMServiceRedeemGift {
 public:
  explicit RecordingGiftHandler(bool grants = true) : grants_(grants) {}
  bool CompleteRedeem(const std::vector<Data::RedeemGiftData>& gifts) override {
    received.push_back(gifts);
    return grants_;
  }
  // One entry for each call, holding all gifts of that call: two calls with three gifts each give
  // a size of 2, not 6.
  std::vector<std::vector<Data::RedeemGiftData>> received;

 private:
  bool grants_;
};

// The callbacks of one call and what reached them.
struct Outcome {
  // The callbacks write through a pointer to this object, so it must outlive them and stay where
  // it is; callbacks made from a copy count in the copy.
  int successes = 0;
  int errors = 0;
  // Set only by the ClaimError callback, so a code of 0 can be told apart from an error that came
  // without a code.
  std::optional<std::int32_t> errorCode;
  std::optional<ICRMService::UserAttributes> attributes;

  ICRMService::Callback Success() {
    return [this] { ++successes; };
  }
  ICRMService::Callback Error() {
    return [this] { ++errors; };
  }
  ICRMService::ClaimErrorCallback ClaimError() {
    return [this](std::int32_t code) { ++errors, errorCode = code; };
  }
  ICRMService::UserAttributesCallback Attributes() {
    return [this](const ICRMService::UserAttributes& received) { ++successes, attributes = received; };
  }
  // Exactly 1 means the call was answered once; a success followed by an error gives 2.
  int Count() const { return successes + errors; }
};

// A CRM service that keeps each gift request for the test to answer; its other operations do nothing.
class ScriptedCRMService final : public Core::AbstractService, public ICRMService {
 public:
  struct GiftRequest {
    Callback success;
    Callback error;
    // Keeps "no source types given" apart from an empty list.
    std::optional<std::vector<std::string>> sourceTypes;
  };

  void RedeemPromoCode(const std::string&, Callback, Callback) override {}
  void ClaimPromoCode(const std::string&, Callback, ClaimErrorCallback, const std::string&) override {}
  // Neither callback is called here. A later request may move the stored entries, so index
  // giftRequests afresh instead of holding a reference.
  void RedeemGift(Callback successCallback, Callback errorCallback,
                  std::optional<std::vector<std::string>> sourceTypes) override {
    giftRequests.push_back({std::move(successCallback), std::move(errorCallback), std::move(sourceTypes)});
  }
  void ValidateRedeemGift(const std::vector<std::string>&) override {}
  void GetServerUserAttributes(UserAttributesCallback, Callback) override {}
  void SetUserAttributesEnabled(bool) override {}
  bool IsUserAttributesEnabled() override { return false; }

  std::vector<GiftRequest> giftRequests;
};

}  // namespace TovelGames::Framework::Services::CRM::Testing
