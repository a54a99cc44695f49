// A user without a home folder: HOME unset (or set to `home`: empty, or not
// a whole path) and no XDG_CONFIG_HOME, for as long as this lives; the
// earlier values come back after. Qt takes the root folder for such a home,
// so a program that trusted it would write "/.config/...": whatever appears
// there is removed again, and `rootConfigMade` says whether anything did.
// A relative HOME would land in the current folder: the same for it.
#pragma once

#include "tests/common/sandbox.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <optional>

namespace quindra::testfiles {

class NoHome {
public:
    explicit NoHome(const std::optional<QByteArray> &home = std::nullopt)
        : oldHome_(qgetenv("HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME")),
          relative_(home && !home->isEmpty() && !home->startsWith('/') ? QDir::current().filePath(QFile::decodeName(*home))
                                                                       : QString()),
          rootConfigBefore_(QFileInfo::exists(rootConfig())),
          relativeBefore_(!relative_.isEmpty() && QFileInfo::exists(relative_)) {
        if (home)
            qputenv("HOME", *home);
        else
            qunsetenv("HOME");
        qunsetenv("XDG_CONFIG_HOME");
    }
    ~NoHome() {
        restore("HOME", oldHome_);
        restore("XDG_CONFIG_HOME", oldConfig_);
        if (!rootConfigBefore_)
            for (const char *made : {"/.config/Quindra.sys", "/.config/quindra/lingua"})
                QFile::remove(QString::fromLatin1(made));
        if (!rootConfigBefore_) {
            QDir().rmdir(QStringLiteral("/.config/quindra"));
            QDir().rmdir(rootConfig());
        }
        if (!relative_.isEmpty() && !relativeBefore_)
            QDir(relative_).removeRecursively();
    }
    NoHome(const NoHome &) = delete;
    NoHome &operator=(const NoHome &) = delete;

    static QString rootConfig() { return QStringLiteral("/.config"); }
    // Whether /.config was there before: then nothing can be told of it.
    bool rootConfigWasThere() const { return rootConfigBefore_; }
    // Whether something was made where the false home would be.
    bool somethingMade() const {
        return (!rootConfigBefore_ && QFileInfo::exists(rootConfig())) ||
               (!relative_.isEmpty() && !relativeBefore_ && QFileInfo::exists(relative_));
    }

private:
    QByteArray oldHome_;
    QByteArray oldConfig_;
    QString relative_;
    bool rootConfigBefore_;
    bool relativeBefore_;
};

} // namespace quindra::testfiles
