/*
 * Reads key names as Qt's portable text, so the user's language never changes them.
 */
#include "key_press.h"

#include <QString>

namespace Uoskeva {

QKeySequence KeyOf(std::string_view name) {
    return QKeySequence::fromString(
        QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
        QKeySequence::PortableText);
}

} // namespace Uoskeva
