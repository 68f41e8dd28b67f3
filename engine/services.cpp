// The platform's services, installed once by the program.

#include <sprites/services.h>

#include <utility>

namespace Sprites {
namespace {

std::unique_ptr<TPlatformServices>& Installed() {
    static std::unique_ptr<TPlatformServices> services;
    return services;
}

} // namespace

std::unique_ptr<TPlatformServices>
InstallPlatformServices(std::unique_ptr<TPlatformServices> services) {
    return std::exchange(Installed(), std::move(services));
}

const TPlatformServices* PlatformServices() {
    return Installed().get();
}

} // namespace Sprites
