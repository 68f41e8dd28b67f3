#pragma once
// What each platform service of the show's core keeps: the one installed, or a fallback that
// works everywhere when none is (or an empty one is installed). Not locked: installed before
// the show starts, read from the show's thread.

#include <memory>
#include <utility>

namespace Uoskeva {

template <class TService, class TFallback> class TInstalled {
  public:
    // Returns the one it replaces.
    std::unique_ptr<TService> Install(std::unique_ptr<TService> service) {
        if (!service) service = std::make_unique<TFallback>();
        Current.swap(service);
        return service;
    }
    const TService& Get() const { return *Current; }

  private:
    std::unique_ptr<TService> Current = std::make_unique<TFallback>();
};

} // namespace Uoskeva
