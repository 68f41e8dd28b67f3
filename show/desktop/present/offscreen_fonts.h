#pragma once
// The installed fonts, known before any display is opened. Qt knows fonts only through an
// application object, and the show's own one opens the display as it is made: where there
// is none, a word no font draws would be reported as the missing display instead. While
// this object lives, an application on Qt's offscreen platform stands in, which needs no
// display and reads the same font configuration.

#include <QGuiApplication>

#include <memory>

namespace Uoskeva {

class TOffscreenFonts {
  public:
    TOffscreenFonts();
    ~TOffscreenFonts();
    TOffscreenFonts(const TOffscreenFonts&) = delete;
    TOffscreenFonts& operator=(const TOffscreenFonts&) = delete;

  private:
    // Qt keeps a reference to the count and the words for the application's life.
    int Count = 3;
    char Program[7] = "oskeva";
    char PlatformOption[10] = "-platform";
    char Platform[10] = "offscreen";
    char* Arguments[4] = {Program, PlatformOption, Platform, nullptr};
    std::unique_ptr<QGuiApplication> Application;
};

} // namespace Uoskeva
