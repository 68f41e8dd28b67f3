#pragma once
// A line of the user's words drawn for the greeting: letter by letter from the desktop's table
// when it holds the font and every letter, so that such words are the desktop's to the pixel;
// otherwise by the browser's canvas, which shapes the line as its script needs.

#include "core/platform/text_drawer.h"

#include <memory>

namespace Uoskeva::Web {

std::unique_ptr<TTextDrawer> MakeBrowserDrawer();

} // namespace Uoskeva::Web
