#include "greeting_dialog.h"

#include "parts/greeting_text.h"

#include <QLineEdit>
#include <QList>
#include <QStringList>
#include <QWindow>

#include <variant>

namespace Uoskeva {

namespace {

const QString Prompt = QStringLiteral(
    "Your words for the greeting, up to 40 characters.\nThey fly in at the next \"Voeux\".");

QString CodePoints(const QString& character) {
    QStringList points;
    for (const char32_t ucs4 : character.toUcs4())
        points << QString("U+%1").arg(uint32_t(ucs4), 4, 16, QChar('0')).toUpper();
    return points.join(' ');
}

QString UndrawnMessage(const QString& character) {
    return QString("no installed font draws \"%1\" (%2)").arg(character, CodePoints(character));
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
    Asking->setLabelText(Prompt);
    Asking->setTextValue(words ? JoinedText(*words) : QString("HAPPY NEW YEAR"));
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
    const auto read = ReadGreeting(text);
    std::optional<QString> problem;
    if (const auto* why = std::get_if<QString>(&read))
        problem = "The greeting " + *why + ".";
    else if (const auto undrawn =
                 UndrawnCharacter(std::get<TGreetingCharacters>(read), Show.GreetingFont()))
        problem = "In the greeting, " + UndrawnMessage(*undrawn) + ".";
    if (!problem) {
        Show.OwnGreeting().SetWords(std::get<TGreetingCharacters>(read));
        return;
    }
    Asking->setLabelText(*problem + "\n" + Prompt);
    Asking->setTextValue(text);
    Open();
}

void AddGreetingControls(TShowActions& actions, TGreetingDialog* dialog) {
    actions.Add(TMenuSection::Extras, "Greeting…", Qt::Key_G, [dialog] {
        if (dialog) dialog->Ask();
    });
}

std::optional<TOptionsExit> RefuseUndrawnGreeting(const TShowOptions& options,
                                                  const Sprites::TFont& font) {
    const auto undrawn = UndrawnCharacter(options.Greeting, font);
    if (!undrawn) return std::nullopt;
    return TOptionsExit{
        ("oskeva: --greeting takes letters that a font draws; " + UndrawnMessage(*undrawn))
            .toStdString(),
        2};
}

} // namespace Uoskeva
