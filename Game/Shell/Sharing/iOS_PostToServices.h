#pragma once
// The bridge to the phone's native sharing sheets (Twitter, Facebook, Weibo, the activity sheet, mail).
// This system has no native sheets: nothing can be posted, every posting answers false, and the state
// queries say "available" only on iPhone, as the native side would before it is asked. Nothing in the
// game calls it. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Rendering/Texture2D.h"
#include "Game/Shell/Sharing/MailInfo.h"

namespace Plovix::Shell {

class iOS_PostToServices {
 public:
  iOS_PostToServices() = delete;

  static constexpr std::string_view ServiceType_Tweet = "Tweet";
  static constexpr std::string_view ServiceType_Facebook = "Facebook";
  static constexpr std::string_view ServiceType_SinaWeibo = "SinaWeibo";
  static constexpr std::string_view ServiceType_Activity = "Activity";

  static constexpr int StateAvailable = 0;
  static constexpr int StateNotAvailable_iOSVersion = 1;
  static constexpr int StateNotAvailable_Account = 2;
  static constexpr int StateNotAvailable_Platform = 9999;

  // What the activity sheet can leave out, as bits.
  static constexpr std::int32_t ActivityTypePostToFacebook = 1;
  static constexpr std::int32_t ActivityTypePostToTwitter = 2;
  static constexpr std::int32_t ActivityTypePostToWeibo = 4;
  static constexpr std::int32_t ActivityTypeMessage = 8;
  static constexpr std::int32_t ActivityTypeMail = 16;
  static constexpr std::int32_t ActivityTypePrint = 32;
  static constexpr std::int32_t ActivityTypeCopyToPasteboard = 64;
  static constexpr std::int32_t ActivityTypeAssignToContact = 128;
  static constexpr std::int32_t ActivityTypeSaveToCameraRoll = 256;
  static constexpr std::int32_t ActivityTypeAddToReadingList = 512;
  static constexpr std::int32_t ActivityTypePostToFlickr = 1024;
  static constexpr std::int32_t ActivityTypePostToVimeo = 2048;
  static constexpr std::int32_t ActivityTypePostToTencentWeibo = 4096;
  static constexpr std::int32_t ActivityTypeAirDrop = 8192;

  // What a post hands over: the text, a link, an image (may be none) and the object and method the
  // native side answers.
  struct Post {
    std::string text;
    std::string url;
    const stavo::Texture2D* image = nullptr;
    std::string callbackObject;
    std::string callbackMethod;
  };

  static bool CanTweet() { return CanPostToSocial(ServiceType_Tweet); }
  static bool CanPostToFacebook() { return CanPostToSocial(ServiceType_Facebook); }
  static bool CanPostToWeibo() { return CanPostToSocial(ServiceType_SinaWeibo); }
  static bool CanPostToSocial(std::string_view serviceType);
  static bool CanPostToActivity() { return CanPostToSocial(ServiceType_Activity); }
  static bool CanMail() { return CanPostToSocial(ServiceType_Mail); }

  static int GetTwitterState() { return GetSocialState(ServiceType_Tweet); }
  static int GetFacebookState() { return GetSocialState(ServiceType_Facebook); }
  static int GetWeiboState() { return GetSocialState(ServiceType_SinaWeibo); }
  static int GetSocialState(std::string_view serviceType);
  static int GetActivityState() { return GetSocialState(ServiceType_Activity); }
  static int GetMailState() { return GetSocialState(ServiceType_Mail); }

  static bool Tweet(const Post& post) { return PostToSocial(ServiceType_Tweet, post); }
  static bool PostToFacebook(const Post& post) { return PostToSocial(ServiceType_Facebook, post); }
  static bool PostToWeibo(const Post& post) { return PostToSocial(ServiceType_SinaWeibo, post); }
  static bool PostToSocial(std::string_view serviceType, const Post& post);
  static bool PostToActivity(const Post& post) { return PostToSocial(ServiceType_Activity, post); }
  static bool SendMail(const MailInfo& mailInfo, const Post& post);

  static void SetActivityDisableFlags(std::int32_t flags);
  static void SetActivityPopoverEnable_for_iPad(bool enabled);
  static void SetActivityPopoverToCenter_for_iPad();
  static void SetActivityPopoverTargetRect_for_iPad(float x, float y, float width, float height);

 private:
  static constexpr std::string_view ServiceType_Mail = "Mail";
};

}  // namespace Plovix::Shell
