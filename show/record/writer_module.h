#pragma once
// Opens a video file through the codec module, which is loaded on the first recording only.

#include "video_writer.h"

#include <memory>
#include <string>

namespace Uoskeva::Record {

// Nullptr with one line in `error` when the module or the file cannot be opened.
std::unique_ptr<TVideoWriter> OpenVideoWriter(const TVideoSettings& settings, std::string& error);

} // namespace Uoskeva::Record
