#pragma once
// The engine's text on a web page: what the table built from the desktop holds is drawn as the
// desktop draws it; any other text (a greeting's characters beyond the table, another size)
// is drawn by the browser's own text and measured by it.

#include <sprites/services.h>

#include <memory>
#include <string>

namespace Uoskeva::Web {

std::unique_ptr<Sprites::TPlatformServices> MakeBrowserText();
// Font as a CSS font, falling back on the fonts that stand in for Arial.
std::string CssFontOf(const Sprites::TFont& font);

} // namespace Uoskeva::Web
