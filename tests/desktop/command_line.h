#pragma once
// Arguments as the program gets them, its name first.

#include <QStringList>

#include <initializer_list>

inline QStringList CommandLine(std::initializer_list<const char*> arguments) {
    QStringList list{"oskeva"};
    for (const char* argument : arguments)
        list << argument;
    return list;
}
