#pragma once
// Opens a video file through the codec module, which is loaded on the first recording only.

#include "video_writer.h"

#include <memory>
#include <string>

namespace Uoskeva::Record {

// Starts loading the module on a thread of its own, so that the show is built meanwhile: the
// codecs' libraries took a third of a recording's start. Loading twice loads once.
void LoadWriterModuleAhead();

// Nullptr with one line in `error` when the module or the file cannot be opened.
std::unique_ptr<TVideoWriter> OpenVideoWriter(const TVideoSettings& settings, std::string& error);

} // namespace Uoskeva::Record
