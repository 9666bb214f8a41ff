#pragma once
// The platform's events; the sender is the vendor adapter that raised them.

#include "Base/Event.h"
#include "Source/Framework/Services/ConsentManagement/FeatureData.h"

namespace TovelGames::Framework::Services::ConsentManagement {

class ICMPAdapter;

using UpdateFeaturesEvent = sys::Event<const ICMPAdapter*, const UpdateFeaturesEventArgs&>;
using TCStringEvent = sys::Event<const ICMPAdapter*, const TCStringEventArgs&>;
// The bool tells whether the initialisation succeeded.
using CMPInitializedEvent = sys::Event<const ICMPAdapter*, bool>;

}  // namespace TovelGames::Framework::Services::ConsentManagement
