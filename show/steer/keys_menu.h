#pragma once
// The show's keys and the scene's context menu, as one list of actions: every entry of the
// menu shows its key, and every key works in the window and in full screen alike.

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Uoskeva {

// The menu's sections, in the order the menu shows them, separated by lines. Quit stays last,
// whatever the others gain.
enum class TMenuSection { Show, View, Extras, Quit };

class TShowActions {
  public:
    // Keys are active on `keyTarget` and on every window that is given to AttachTo.
    explicit TShowActions(QWidget& keyTarget);
    // With no window (a recording): its entries run only when triggered, as ActionFor finds them.
    TShowActions();

    // An entry with its key; `onTrigger` runs on a menu click and on the key.
    QAction& Add(TMenuSection section, const QString& text, const QKeySequence& key,
                 std::function<void()> onTrigger);
    // A checkable entry; `isOn` is read each time the menu opens, so the check mark shows the
    // state however it was changed (the bar, a key, the command line).
    QAction& AddToggle(TMenuSection section, const QString& text, const QKeySequence& key,
                       std::function<bool()> isOn, std::function<void()> onToggle);

    // Makes the keys work on another window too (the full-screen view).
    void AttachTo(QWidget& window);
    QMenu& ContextMenu();
    // The entry a key runs (any of its keys), or nullptr: presses at chosen moments use it.
    QAction* ActionFor(const QKeySequence& key) const;
    // A right click (or the keyboard's menu key) on `widget` opens the context menu there.
    void OpenMenuOnRightClick(QWidget& widget);

  private:
    struct TToggle {
        QAction* Action;
        std::function<bool()> IsOn;
    };

    QAction& Make(TMenuSection section, const QString& text, const QKeySequence& key);
    void RebuildMenu();
    void RefreshChecks();

    std::unique_ptr<QMenu> Menu;
    std::array<std::vector<std::unique_ptr<QAction>>, 4> Sections;
    std::vector<TToggle> Toggles;
    std::vector<QPointer<QWidget>> KeyWindows;
};

} // namespace Uoskeva
