// The program's style keeps the toolbar's first appearance from loading the
// image plugins: the arrow is drawn, and no plugin is mapped into the process.
#include "ui/common/style.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QToolBar>

namespace {

// The image plugins mapped into this process, as /proc/self/maps lists them.
QStringList imagePluginsLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(/proc/self/maps could not be read)")};
    QStringList found;
    for (const QByteArray &line : maps.readAll().split('\n'))
        if (line.contains("/imageformats/")) {
            const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
            if (!found.contains(path))
                found << path;
        }
    return found;
}

} // namespace

class StyleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void toolbarArrowWithoutImagePlugins() {
        QApplication::setStyle(new quindra::ProgramStyle);
        QToolBar toolbar;
        toolbar.addAction(QStringLiteral("Apri"));
        QCOMPARE(imagePluginsLoaded(), QStringList());
        for (QStyle::StandardPixmap arrow :
             {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
            const QIcon icon = QApplication::style()->standardIcon(arrow);
            QVERIFY(!icon.isNull());
            QVERIFY(!icon.pixmap(16).toImage().isNull());
        }
        QCOMPARE(imagePluginsLoaded(), QStringList());
    }
};

QTEST_MAIN(StyleTest)
#include "style_test.moc"
