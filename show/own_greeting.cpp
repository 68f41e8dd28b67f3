#include "own_greeting.h"

#include "form.h"
#include "greeting_fit.h"
#include "greeting_letters.h"
#include "greeting_states.h"
#include "pictures.h"

#include <QList>
#include <QStringList>

#include <string>

namespace Uoskeva {

namespace {

const QString Prompt = QStringLiteral(
    "Your words for the greeting, up to 40 characters.\nThey fly in at the next \"Voeux\".");

// The letters of the greeting before: gone from the scene, their pool at rest for good. The
// album keeps the pool and its glyphs, up to about 0.2 MB a greeting.
void RetireLetters(Sprites::TPool* letters) {
    if (!letters) return;
    for (int32_t j = 0; j <= letters->Count; ++j)
        letters->Kill(j);
    letters->State = GreetingState::Idle;
}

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

void TOwnGreeting::SetWords(TGreetingCharacters characters) {
    Waiting = std::move(characters);
}

// A space keeps its slot, so every letter starts exactly when it would in a text of that
// length, but it has no sprite to move.
void TOwnGreeting::TakeWaitingWords() {
    if (!Waiting || !Form.Album) return;
    Sprites::TAlbum& album = *Form.Album;
    const TGreetingCharacters words = std::move(*Waiting);
    Waiting.reset();
    const std::string prefix = "Greeting" + std::to_string(++SetsMade) + "-";
    const Sprites::TFont font = FitGreetingFont(words, Form.PaintBox1.Font, album.Width);
    album.AddCharacterToons(prefix, words, font, GlyphOutlineColor, GlyphBackColor);

    RetireLetters(Form.LetterPool);
    Sprites::TPool& letters = *album.NewPool(static_cast<int32_t>(words.size()));
    LoadLetters(letters, prefix, Form.SceneCenterX, album.GetHeight());
    for (int32_t j = 1; j <= letters.Count; ++j)
        if (IsBlank(words[static_cast<size_t>(j - 1)])) letters.Kill(j);
    letters.State = GreetingState::Idle;
    Form.LetterPool = &letters;
    Shown = words;
}

void TOwnGreeting::AskForWords() {
    if (!Asking) {
        Asking = std::make_unique<QInputDialog>(&Form);
        Asking->setWindowTitle("Greeting");
        Asking->setInputMode(QInputDialog::TextInput);
        QObject::connect(Asking.get(), &QInputDialog::textValueSelected, &Form,
                         [this](const QString& text) { ReadTypedWords(text); });
    }
    Asking->setLabelText(Prompt);
    Asking->setTextValue(Shown ? JoinedText(*Shown) : QString("HAPPY NEW YEAR"));
    Asking->open();
}

// Words that cannot be a greeting leave the dialog open, saying why, with the text as typed.
void TOwnGreeting::ReadTypedWords(const QString& text) {
    const auto read = ReadGreeting(text);
    std::optional<QString> problem;
    if (const auto* why = std::get_if<QString>(&read))
        problem = "The greeting " + *why + ".";
    else if (const auto undrawn =
                 UndrawnCharacter(std::get<TGreetingCharacters>(read), Form.PaintBox1.Font))
        problem = "In the greeting, " + UndrawnMessage(*undrawn) + ".";
    if (!problem) {
        SetWords(std::get<TGreetingCharacters>(read));
        return;
    }
    Asking->setLabelText(*problem + "\n" + Prompt);
    Asking->setTextValue(text);
    Asking->open();
}

void ApplyGreetingOption(TForm1& form, const TShowOptions& options) {
    if (!options.Greeting.empty()) form.OwnGreeting.SetWords(options.Greeting);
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

void AddGreetingControls(TForm1& form) {
    form.Actions.Add(TMenuSection::Extras, "Greeting…", Qt::Key_G,
                     [&form] { form.OwnGreeting.AskForWords(); });
}

} // namespace Uoskeva
