#include "greeting_dialog.h"

#include "core/parts/greeting_text.h"

#include <QLineEdit>
#include <QWindow>

#include <variant>

namespace Uoskeva {

namespace {

QString Prompt() {
    return QString("Your words for the greeting, up to %1 characters.\nThey fly in at the next "
                   "\"Voeux\".")
        .arg(MaxGreetingCharacters);
}

QString UndrawnMessage(const std::string& character) {
    return "no installed font draws " + QString::fromStdString(DescribeCharacter(character));
}

} // namespace

void TGreetingDialog::Ask() {
    if (!Asking) {
        Asking = std::make_unique<QInputDialog>(&Parent);
        Asking->setWindowTitle("Greeting");
        Asking->setInputMode(QInputDialog::TextInput);
        QObject::connect(Asking.get(), &QInputDialog::textValueSelected, &Parent,
                         [this](const QString& text) { ReadTypedWords(text); });
    }
    const auto& words = Show.OwnGreeting().Words();
    Asking->setLabelText(Prompt());
    Asking->setTextValue(words ? QString::fromStdString(JoinedText(*words))
                               : QString(BuiltInGreeting));
    Open();
}

// Over the window the user sees, with the keyboard, its text selected to be typed over. A
// dialog that belongs to the window hidden behind the full screen opens behind it on some
// window managers (sway), unseen and without the keyboard: it is made transient for the
// window shown instead, which it then blocks as it blocks the window.
void TGreetingDialog::Open() {
    const QWidget& over = Views ? Views->ShownWindow() : Parent;
    Asking->winId();
    if (QWindow* dialog = Asking->windowHandle()) dialog->setTransientParent(over.windowHandle());
    Asking->open();
    Asking->raise();
    Asking->activateWindow();
    if (auto* line = Asking->findChild<QLineEdit*>()) {
        line->setFocus();
        line->selectAll();
    }
}

// Words that cannot be a greeting leave the dialog open, saying why, with the text as typed.
void TGreetingDialog::ReadTypedWords(const QString& text) {
    const auto read = ReadGreeting(text.toStdString());
    std::optional<QString> problem;
    if (const auto* why = std::get_if<std::string>(&read))
        problem = "The greeting " + QString::fromStdString(*why) + ".";
    else if (const auto undrawn =
                 UndrawnCharacter(std::get<TGreetingCharacters>(read), Show.GreetingFont()))
        problem = "In the greeting, " + UndrawnMessage(*undrawn) + ".";
    if (!problem) {
        Show.OwnGreeting().SetWords(std::get<TGreetingCharacters>(read));
        return;
    }
    Asking->setLabelText(*problem + "\n" + Prompt());
    Asking->setTextValue(text);
    Open();
}

// Without a greeting of the user's own the show still writes words and numbers, and a
// picture of empty boxes is no show: a system with no fonts at all is refused too.
std::optional<TOptionsExit> RefuseUndrawnGreeting(const TShowOptions& options,
                                                  const Sprites::TFont& font) {
    if (!options.Greeting.empty()) {
        const auto undrawn = UndrawnCharacter(options.Greeting, font);
        if (!undrawn) return std::nullopt;
        return TOptionsExit{
            ("oskeva: --greeting takes letters that a font draws; " + UndrawnMessage(*undrawn))
                .toStdString(),
            2};
    }
    const TGreetingCharacters written{"H", "A", "P", "Y", "N", "E", "W", "R", "0",
                                      "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    const auto undrawn = UndrawnCharacter(written, font);
    if (!undrawn) return std::nullopt;
    return TOptionsExit{("oskeva: " + UndrawnMessage(*undrawn) +
                         ", which the show writes; install a font such as fonts-liberation")
                            .toStdString(),
                        1};
}

} // namespace Uoskeva
