/*
 * Hands each service of a platform to the installer that keeps it and gathers what each one held
 * before; only the sound device is kept here.
 */
#include "core/platform/platform.h"

#include <utility>

namespace Uoskeva {

namespace {

TSoundDevice& InstalledSoundDevice() {
    static TSoundDevice device;
    return device;
}

} // namespace

TPlatform InstallPlatform(TPlatform platform) {
    TPlatform replaced;
    replaced.TextAndPictures =
        Sprites::InstallPlatformServices(std::move(platform.TextAndPictures));
    replaced.Zones = InstallTimeZones(std::move(platform.Zones));
    replaced.Cutter = InstallTextCutter(std::move(platform.Cutter));
    replaced.Lines = InstallTextDrawer(std::move(platform.Lines));
    // No fallback replaces an empty function, so callers must test it first.
    replaced.SoundDevice = std::exchange(InstalledSoundDevice(), std::move(platform.SoundDevice));
    return replaced;
}

const TSoundDevice& SoundDevice() {
    return InstalledSoundDevice();
}

} // namespace Uoskeva
