#pragma once
// Runs a window's pending events in a test until a condition holds: a bounded number of
// passes and no sleeping, so a test that waits for what can never come fails fast.

#include <QCoreApplication>

#include <functional>

inline bool PumpUntil(const std::function<bool()>& done) {
    for (int pass = 0; pass < 200; ++pass) {
        if (done()) return true;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    return done();
}
