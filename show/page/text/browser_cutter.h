#pragma once
// Text cut into characters as the browser's Intl.Segmenter cuts it, and each code point's
// kind as its Unicode properties say: the same rules the desktop's Qt follows.

#include "core/platform/text_cutter.h"

#include <memory>

namespace Uoskeva::Web {

std::unique_ptr<TTextCutter> MakeBrowserCutter();

} // namespace Uoskeva::Web
