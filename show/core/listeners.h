#pragma once
// A notice that any number of parties hear: each adds itself and is told in the order it
// joined, and a party that goes away takes itself off by the id it was given. No party has
// to wrap another's handler, so the order of set-up decides nothing.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Uoskeva {

template <typename... TArgs> class TListeners {
  public:
    using TListener = std::function<void(TArgs...)>;
    using TId = uint64_t;

    TId Add(TListener listener) {
        Entries.push_back({++LastId, std::move(listener)});
        return LastId;
    }
    void Remove(TId id) {
        std::erase_if(Entries, [id](const TEntry& entry) { return entry.Id == id; });
    }
    bool Empty() const { return Entries.empty(); }

    // A listener that adds or removes listeners while it is told changes only later notices.
    void Notify(TArgs... args) const {
        const std::vector<TEntry> now = Entries;
        for (const TEntry& entry : now)
            entry.Listener(args...);
    }

  private:
    struct TEntry {
        TId Id;
        TListener Listener;
    };
    std::vector<TEntry> Entries;
    TId LastId = 0;
};

} // namespace Uoskeva
