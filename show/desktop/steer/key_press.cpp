#include "key_press.h"

#include "core/options/value_text.h"

namespace Uoskeva {

QKeySequence KeyOf(std::string_view name) {
    return QKeySequence::fromString(
        QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
        QKeySequence::PortableText);
}

bool NamesOneKey(const std::string& key) {
    const QKeySequence sequence = KeyOf(key);
    return sequence.count() == 1 && sequence[0].key() != Qt::Key_unknown;
}

std::vector<TKeyPress> KeyPresses(const std::vector<TPress>& presses) {
    std::vector<TKeyPress> keys;
    for (const TPress& press : presses)
        keys.push_back({press.AtMs, KeyOf(press.Key)});
    return keys;
}

std::optional<std::vector<TKeyPress>> ReadPresses(const QString& text) {
    const auto presses = ReadPresses(text.toStdString(), NamesOneKey);
    if (!presses) return std::nullopt;
    return KeyPresses(*presses);
}

} // namespace Uoskeva
