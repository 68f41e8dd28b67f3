#pragma once
// The program run as a user runs it: its status and what it said on standard error.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace ProgramRun {

struct TRun {
    int Status = -1;
    QString Errors;
};

// As a user's session has it: Qt warns on standard error when it has none.
inline QProcessEnvironment ProgramEnvironment() {
    static const QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    return environment;
}

// `program` with `arguments`, through `bash -c PREFIX "$0" "$@"` when a prefix is given
// (a ulimit, say); waits for it to end.
inline TRun RunProgramAt(const QString& program, const QStringList& arguments,
                         const QString& shellPrefix = {},
                         const QProcessEnvironment& environment = ProgramEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    if (shellPrefix.isEmpty())
        process.start(program, arguments);
    else
        process.start("bash",
                      QStringList{"-c", shellPrefix + " \"$0\" \"$@\"", program} + arguments);
    process.waitForFinished(600000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError())};
}

inline TRun RunProgram(const QStringList& arguments, const QString& shellPrefix = {}) {
    return RunProgramAt(OSKEVA_PROGRAM, arguments, shellPrefix);
}

} // namespace ProgramRun
