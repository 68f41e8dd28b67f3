#pragma once
// Everything the show's core borrows from the platform it runs on, handed over in one piece
// at start-up. Each platform (the desktop, the page, the core's own tests) fills in what it
// has; a service it leaves empty is the core's fallback: text that draws nothing and pictures
// that fail to load, a world of UTC alone, text cut between ASCII characters, lines with no
// fonts, and no sound device.

#include "core/platform/text_cutter.h"
#include "core/platform/text_drawer.h"
#include "core/platform/time_zones.h"

#include <sprites/services.h>

#include <functional>
#include <memory>

namespace Uoskeva {

namespace Sound {
class TSoundSink;
}

// Opens the device the show's sound plays on when it comes on; it may give nullptr, when the
// device cannot be had. Empty on a platform that has none.
using TSoundDevice = std::function<std::unique_ptr<Sound::TSoundSink>()>;

struct TPlatform {
    // The engine's text and picture files.
    std::unique_ptr<Sprites::TPlatformServices> TextAndPictures;
    std::unique_ptr<TTimeZones> Zones;
    std::unique_ptr<TTextCutter> Cutter;
    // The greeting's and the countdown's lines, in the fonts the platform has.
    std::unique_ptr<TTextDrawer> Lines;
    TSoundDevice SoundDevice;
};

// Installs every service of `platform` at once and returns the ones it replaces, so that a
// test can put them back. Meant for start-up, before anything is drawn; not thread-safe.
TPlatform InstallPlatform(TPlatform platform);
// The sound device installed; until a platform installs one, empty.
const TSoundDevice& SoundDevice();

} // namespace Uoskeva
