#include "cli/application.h"

namespace quindra::cli {

namespace {

// Its off-screen platform's remark on a missing run-time folder (it needs
// none) is not the command's to pass on; every other message is.
QtMessageHandler qtMessages = nullptr;
void withoutRunTimeFolderRemark(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtWarningMsg && message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    qtMessages(type, context, message);
}

} // namespace

std::unique_ptr<QGuiApplication> applicationForDrawing() {
    if (QCoreApplication::instance())
        return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qtMessages = qInstallMessageHandler(withoutRunTimeFolderRemark);
    static int argc = 1;
    static char name[] = "quindra-calc";
    static char *argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace quindra::cli
