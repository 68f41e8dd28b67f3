#include "keys_menu.h"

#include <QWidget>

#include <optional>

namespace Uoskeva {

TKeysMenu::TKeysMenu(TShowActions& actions, QWidget& keyTarget)
    : Actions(actions), Menu(std::make_unique<QMenu>()) {
    std::optional<TMenuSection> section;
    for (const TActionRow& row : ActionTable()) {
        if (!Actions.Offered(row)) continue;
        if (section && *section != row.Section) Menu->addSeparator();
        section = row.Section;
        Add(row);
    }
    AttachTo(keyTarget);
    // The bar, a key or the command line may have changed a state since the menu was last
    // seen: its check marks are read again whenever it opens.
    QObject::connect(Menu.get(), &QMenu::aboutToShow, Menu.get(), [this] { RefreshChecks(); });
}

void TKeysMenu::Add(const TActionRow& row) {
    auto action =
        std::make_unique<QAction>(QString::fromUtf8(row.Label.data(), qsizetype(row.Label.size())));
    QList<QKeySequence> keys;
    for (const std::string_view key : row.Keys)
        if (!key.empty()) keys.append(KeyOf(key));
    action->setShortcuts(keys);
    // Some desktops hide keys in context menus; this menu is where users learn them.
    action->setShortcutVisibleInContextMenu(true);
    action->setCheckable(row.Toggle);
    if (row.Toggle) action->setChecked(Actions.IsOn(row));
    // Triggering flips the mark by itself; the state the row produced decides it instead.
    QObject::connect(action.get(), &QAction::triggered, action.get(),
                     [this, &row, entry = action.get()] {
                         Actions.Run(row);
                         if (row.Toggle) entry->setChecked(Actions.IsOn(row));
                     });
    Menu->addAction(action.get());
    Entries.push_back({row, std::move(action)});
}

void TKeysMenu::AttachTo(QWidget& window) {
    for (const TEntry& entry : Entries)
        window.addAction(entry.Action.get());
}

void TKeysMenu::OpenMenuOnRightClick(QWidget& widget) {
    widget.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&widget, &QWidget::customContextMenuRequested, Menu.get(),
                     [this, &widget](const QPoint& at) { Menu->popup(widget.mapToGlobal(at)); });
}

void TKeysMenu::RefreshChecks() {
    for (const TEntry& entry : Entries)
        if (entry.Row.Toggle) entry.Action->setChecked(Actions.IsOn(entry.Row));
}

} // namespace Uoskeva
