/*
 * Answers the sharing calls with fixed refusals and empty setters; only the state query looks at
 * the platform.
 */
#include "Game/Shell/Sharing/iOS_PostToServices.h"

#include "Engine/Core/Application.h"

namespace Plovix::Shell {

bool iOS_PostToServices::CanPostToSocial(std::string_view) { return false; }

// The service type is not looked at, so Twitter, Weibo and mail share one answer: 0 on iPhone,
// 9999 elsewhere. A 0 does not promise a post: PostToSocial still returns false.
int iOS_PostToServices::GetSocialState(std::string_view) {
  return stavo::Application::platform() == stavo::RuntimePlatform::IPhonePlayer ? StateAvailable : StateNotAvailable_Platform;
}

bool iOS_PostToServices::PostToSocial(std::string_view, const Post&) { return false; }

bool iOS_PostToServices::SendMail(const MailInfo&, const Post&) { return false; }

// The popover settings only concern the native sheet, which this system does not have.
void iOS_PostToServices::SetActivityDisableFlags(std::int32_t) {}
void iOS_PostToServices::SetActivityPopoverEnable_for_iPad(bool) {}
void iOS_PostToServices::SetActivityPopoverToCenter_for_iPad() {}
void iOS_PostToServices::SetActivityPopoverTargetRect_for_iPad(float, float, float, float) {}

}  // namespace Plovix::Shell
