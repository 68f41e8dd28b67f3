#pragma once
// Text from outside (a value typed, a file's name, a variable of the environment) as a
// message line prints it: its control characters written out, so that a newline or an
// escape in it can neither break the line in two nor steer the terminal.

#include <QString>

#include <string>

namespace Uoskeva {

// "\n" as \n, every other control character (C0, DEL, C1) as \xNN, the marks that turn a
// line's direction and the line and paragraph separators as \uNNNN; the rest as it is.
QString Printable(const QString& text);
// A file's name as the system gave it, its bytes read as the locale's, in UTF-8.
std::string Printable(const std::string& path);
// Printable, between double quotes.
QString Quoted(const QString& text);

} // namespace Uoskeva
