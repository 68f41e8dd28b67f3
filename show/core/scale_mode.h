#pragma once
// How the scene fills a target larger than itself (full screen, a screen saver's window).

namespace Uoskeva {

enum class TScaleMode {
    Whole, // the largest whole factor that fits, every scene pixel a square block, black around
    Fit,   // as large as the aspect allows, smoothly filtered
};

} // namespace Uoskeva
