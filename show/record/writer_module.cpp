#include "writer_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <vector>

namespace Uoskeva::Record {

namespace {

constexpr char ModuleName[] = "oskeva-record.so";

// Only beside the program itself (the build) and in its own library directory (the
// package): never a directory the environment names, so no one can slip in other code.
std::vector<std::filesystem::path> ModulePlaces() {
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) return {};
    const std::filesystem::path directory = program.parent_path();
    return {directory / ModuleName, directory.parent_path() / OSKEVA_MODULE_DIR / ModuleName};
}

// Loaded once and kept for the life of the program: the writers it makes run its code.
TOpenVideoWriter LoadModule(std::string& error) {
    static TOpenVideoWriter open = nullptr;
    if (open) return open;
    std::string tried;
    for (const auto& place : ModulePlaces()) {
        void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            tried = dlerror();
            continue;
        }
        open = reinterpret_cast<TOpenVideoWriter>(dlsym(module, OpenVideoWriterSymbol));
        if (open) return open;
        tried = place.string() + " has no " + OpenVideoWriterSymbol;
        dlclose(module);
    }
    error = "cannot record: " + (tried.empty() ? std::string(ModuleName) + " not found" : tried);
    return nullptr;
}

} // namespace

std::unique_ptr<TVideoWriter> OpenVideoWriter(const TVideoSettings& settings, std::string& error) {
    const TOpenVideoWriter open = LoadModule(error);
    if (!open) return nullptr;
    return std::unique_ptr<TVideoWriter>(open(settings, error));
}

} // namespace Uoskeva::Record
