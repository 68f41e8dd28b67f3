#pragma once
// The window's keys and the scene's context menu, made from the table of actions: one entry
// for each row the window offers, every entry showing its key, and every key working in the
// window and in full screen alike.

#include "core/actions/show_actions.h"
#include "key_press.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>

#include <memory>
#include <vector>

namespace Uoskeva {

class TKeysMenu {
  public:
    // Keys are active on `keyTarget` and on every window that is given to AttachTo.
    TKeysMenu(TShowActions& actions, QWidget& keyTarget);
    TKeysMenu(const TKeysMenu&) = delete;
    TKeysMenu& operator=(const TKeysMenu&) = delete;

    // Makes the keys work on another window too (the full-screen view).
    void AttachTo(QWidget& window);
    QMenu& ContextMenu() { return *Menu; }
    // A right click (or the keyboard's menu key) on `widget` opens the context menu there.
    void OpenMenuOnRightClick(QWidget& widget);

  private:
    struct TEntry {
        const TActionRow& Row;
        std::unique_ptr<QAction> Action;
    };

    void Add(const TActionRow& row);
    void RefreshChecks();

    TShowActions& Actions;
    std::unique_ptr<QMenu> Menu;
    std::vector<TEntry> Entries;
};

} // namespace Uoskeva
