#include "writer_module.h"

#include "desktop/present/printable.h"

#include <dlfcn.h>

#include <filesystem>
#include <future>
#include <vector>

namespace Uoskeva::Record {

namespace {

constexpr char ModuleName[] = "oskeva-record.so";
// The module comes in a package of its own, so that the show's package does not bring the
// codecs to everyone who only watches.
const std::string NotInstalledLine = std::string("cannot record videos: ") + ModuleName +
                                     " is not installed (install the package oskeva-record)";

// Only beside the program itself (the build) and in its own library directory (the
// package): never a directory the environment names, so no one can slip in other code.
std::vector<std::filesystem::path> ModulePlaces() {
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) return {};
    const std::filesystem::path directory = program.parent_path();
    return {directory / ModuleName, directory.parent_path() / OSKEVA_MODULE_DIR / ModuleName};
}

// Kept for the life of the program: the writers it makes run its code. A module that is there
// but cannot be used is what the message names, not a place without one.
TOpenVideoWriter LoadModule(std::string& error) {
    TOpenVideoWriter open = nullptr;
    std::string why;
    for (const auto& place : ModulePlaces()) {
        std::error_code failed;
        if (!std::filesystem::exists(place, failed)) continue;
        void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            if (why.empty()) why = Printable(std::string(dlerror()));
            continue;
        }
        open = reinterpret_cast<TOpenVideoWriter>(dlsym(module, OpenVideoWriterSymbol));
        if (open) return open;
        if (why.empty())
            why = Printable(place.string()) + " has no entry point " + OpenVideoWriterSymbol;
        dlclose(module);
    }
    error = why.empty() ? NotInstalledLine : "cannot record: " + why;
    return nullptr;
}

struct TLoaded {
    TOpenVideoWriter Open = nullptr;
    std::string Error;
};

// The one load of the program, used from the recording's thread only.
std::shared_future<TLoaded>& Loading() {
    static std::shared_future<TLoaded> loading;
    return loading;
}

} // namespace

void LoadWriterModuleAhead() {
    std::shared_future<TLoaded>& loading = Loading();
    if (loading.valid()) return;
    loading = std::async(std::launch::async, [] {
                  TLoaded loaded;
                  loaded.Open = LoadModule(loaded.Error);
                  return loaded;
              }).share();
}

std::unique_ptr<TVideoWriter> OpenVideoWriter(const TVideoSettings& settings, std::string& error) {
    LoadWriterModuleAhead();
    const TLoaded& loaded = Loading().get();
    if (!loaded.Open) {
        error = loaded.Error;
        return nullptr;
    }
    return std::unique_ptr<TVideoWriter>(loaded.Open(settings, error));
}

} // namespace Uoskeva::Record
