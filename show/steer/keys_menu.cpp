#include "keys_menu.h"

#include <QWidget>

namespace Uoskeva {

TShowActions::TShowActions(QWidget& keyTarget) : TShowActions() {
    KeyWindows.emplace_back(&keyTarget);
}

TShowActions::TShowActions() : Menu(std::make_unique<QMenu>()) {
    // The bar, a key or the command line may have changed a state since the menu was last
    // seen: its check marks are read again whenever it opens.
    QObject::connect(Menu.get(), &QMenu::aboutToShow, Menu.get(), [this] { RefreshChecks(); });
}

QAction& TShowActions::Add(TMenuSection section, const QString& text, const QKeySequence& key,
                           std::function<void()> onTrigger) {
    QAction& action = Make(section, text, key);
    QObject::connect(&action, &QAction::triggered, &action,
                     [run = std::move(onTrigger)] { run(); });
    return action;
}

QAction& TShowActions::AddToggle(TMenuSection section, const QString& text, const QKeySequence& key,
                                 std::function<bool()> isOn, std::function<void()> onToggle) {
    QAction& action = Make(section, text, key);
    action.setCheckable(true);
    action.setChecked(isOn());
    Toggles.push_back({&action, isOn});
    // Triggering flips the mark by itself; the state the toggle produced decides it instead.
    QObject::connect(&action, &QAction::triggered, &action,
                     [&action, run = std::move(onToggle), isOn = std::move(isOn)] {
                         run();
                         action.setChecked(isOn());
                     });
    return action;
}

void TShowActions::AttachTo(QWidget& window) {
    KeyWindows.emplace_back(&window);
    for (const auto& section : Sections)
        for (const auto& action : section)
            window.addAction(action.get());
}

QMenu& TShowActions::ContextMenu() {
    return *Menu;
}

QAction* TShowActions::ActionFor(const QKeySequence& key) const {
    for (const auto& section : Sections)
        for (const auto& action : section)
            if (action->shortcuts().contains(key)) return action.get();
    return nullptr;
}

void TShowActions::OpenMenuOnRightClick(QWidget& widget) {
    widget.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&widget, &QWidget::customContextMenuRequested, Menu.get(),
                     [this, &widget](const QPoint& at) { Menu->popup(widget.mapToGlobal(at)); });
}

QAction& TShowActions::Make(TMenuSection section, const QString& text, const QKeySequence& key) {
    auto& entries = Sections[static_cast<size_t>(section)];
    QAction& action = *entries.emplace_back(std::make_unique<QAction>(text));
    action.setShortcut(key);
    // Some desktops hide keys in context menus; this menu is where users learn them.
    action.setShortcutVisibleInContextMenu(true);
    for (const QPointer<QWidget>& window : KeyWindows)
        if (window) window->addAction(&action);
    RebuildMenu();
    return action;
}

void TShowActions::RebuildMenu() {
    Menu->clear();
    bool first = true;
    for (const auto& section : Sections) {
        if (section.empty()) continue;
        if (!first) Menu->addSeparator();
        first = false;
        for (const auto& action : section)
            Menu->addAction(action.get());
    }
}

void TShowActions::RefreshChecks() {
    for (const TToggle& toggle : Toggles)
        toggle.Action->setChecked(toggle.IsOn());
}

} // namespace Uoskeva
