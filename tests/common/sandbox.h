// A home of the test's own: a temporary folder as HOME, its ".config" as
// XDG_CONFIG_HOME (so the configuration file the program makes is the
// test's, never the user's), and a fixed locale. The earlier values come back
// when the sandbox goes.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>

namespace quindra::testfiles {

// Puts the environment variable `name` back to `value`, as read by qgetenv
// before a test changed it (unset when it was unset).
inline void restore(const char *name, const QByteArray &value) {
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

class Sandbox {
public:
    explicit Sandbox(const QLocale &locale = QLocale(QLocale::English, QLocale::UnitedStates))
        : oldHome_(qgetenv("HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME")), oldLocale_(QLocale()) {
        qputenv("HOME", QFile::encodeName(home()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config()));
        QLocale::setDefault(locale);
    }
    ~Sandbox() {
        QLocale::setDefault(oldLocale_);
        restore("XDG_CONFIG_HOME", oldConfig_);
        restore("HOME", oldHome_);
    }
    Sandbox(const Sandbox &) = delete;
    Sandbox &operator=(const Sandbox &) = delete;

    bool isValid() const { return dir_.isValid(); }
    // The temporary home folder.
    QString home() const { return dir_.path(); }
    // A path inside the home folder.
    QString path(const QString &relative) const { return dir_.filePath(relative); }
    // The configuration folder (not made until the program makes it).
    QString config() const { return dir_.filePath(QStringLiteral(".config")); }

private:
    QTemporaryDir dir_;
    QByteArray oldHome_;
    QByteArray oldConfig_;
    QLocale oldLocale_;
};

} // namespace quindra::testfiles
