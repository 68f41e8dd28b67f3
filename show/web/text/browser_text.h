#pragma once
// The engine's text on a web page: what the table built from the desktop holds is drawn as the
// desktop draws it; any other text (a greeting's characters beyond the table, another size)
// is drawn by the browser's own text and measured by it.

#include <sprites/services.h>

#include <memory>

namespace Uoskeva::Web {

std::unique_ptr<Sprites::TPlatformServices> MakeBrowserText();

} // namespace Uoskeva::Web
