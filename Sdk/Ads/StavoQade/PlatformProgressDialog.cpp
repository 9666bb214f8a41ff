/*
 * Passes the kept message to the native helper on Show and sends Dismiss without checking any
 * state.
 */
#include "Sdk/Ads/StavoQade/PlatformProgressDialog.h"

#include "Sdk/Ads/Stavo/StavoQadeNativeInterface.h"

namespace Qalvi::QADE {

void PlatformProgressDialog::Show() { StavoQadeNativeInterface::ShowProgressDialog(message_); }

void PlatformProgressDialog::Dismiss() { StavoQadeNativeInterface::DismissProgressDialog(); }

}  // namespace Qalvi::QADE
