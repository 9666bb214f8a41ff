#pragma once
// The privacy policy as the native SDK sees it (its JSON answer), or as the engine-side runner builds
// it from three flags (timestamp 0). Members the SDK's text lacks stay false, the timestamp 0.

#include <cstdint>
#include <optional>
#include <string>

namespace Qalvi::QADE {

class QalviPrivacyPolicy {
 public:
  QalviPrivacyPolicy() = default;
  QalviPrivacyPolicy(bool gdprConsent, bool isSubjectToGdpr, bool ccpaConsent)
      : gdprConsent_(gdprConsent), isSubjectToGDPR_(isSubjectToGdpr), ccpaConsent_(ccpaConsent) {}

  // None for an absent or malformed text.
  static std::optional<QalviPrivacyPolicy> CreateFromJson(const std::optional<std::string>& json);

  bool IsSubjectToGDPR() const { return isSubjectToGDPR_; }
  bool IsPlayerGDPRConsent() const { return gdprConsent_; }
  bool IsPlayerCCPAConsent() const { return ccpaConsent_; }
  std::int64_t Timestamp() const { return timestamp_; }
  void SetTimestamp(std::int64_t timestamp) { timestamp_ = timestamp; }

 private:
  bool gdprConsent_ = false;
  bool isSubjectToGDPR_ = false;
  bool ccpaConsent_ = false;
  std::int64_t timestamp_ = 0;
};

// The Tapjoy network's consent flags: each a value, or none when nothing is known.
class QalviTapjoyConsent {
 public:
  QalviTapjoyConsent(bool subjectToGdpr, bool gdprConsent)
      : isSubjectToGDPR_(subjectToGdpr), isPlayerGDPRConsent_(gdprConsent) {}
  // Both none for an absent policy (the native interface answers none before it is initialised).
  explicit QalviTapjoyConsent(const std::optional<QalviPrivacyPolicy>& privacyPolicy) {
    if (!privacyPolicy) return;
    isSubjectToGDPR_ = privacyPolicy->IsSubjectToGDPR();
    isPlayerGDPRConsent_ = privacyPolicy->IsPlayerGDPRConsent();
  }

  std::optional<bool> IsSubjectToGDPR() const { return isSubjectToGDPR_; }
  std::optional<bool> IsPlayerGDPRConsent() const { return isPlayerGDPRConsent_; }

 private:
  std::optional<bool> isSubjectToGDPR_;
  std::optional<bool> isPlayerGDPRConsent_;
};

}  // namespace Qalvi::QADE
