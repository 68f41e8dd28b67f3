#pragma once
// The world's wall clocks as the browser knows them (Intl): the viewer's own zone and every
// zone of the IANA database the browser carries.

#include "core/platform/time_zones.h"

#include <memory>

namespace Uoskeva::Web {

std::unique_ptr<TTimeZones> MakeBrowserZones();

} // namespace Uoskeva::Web
