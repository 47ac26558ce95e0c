// Takes the software centre's screenshot from the real program: the calculator's own start-up
// on the offscreen platform at scale 2, an expression evaluated with the extended pane open,
// and the window grabbed into FILE. It runs in a scratch TALLYPAD_HOME, never the user's.
//   take_screenshot FILE
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "ui/qt_startup.h"
#include "ui/calc_window.h"

namespace {

constexpr char Expression[] = "sqrt(2)*pi";
constexpr int Scale = 2;

CalcWindow* shownCalculator() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<CalcWindow*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

// Types and evaluates the expression as a user would, opens the pane and grabs the window.
// Returns what went wrong, or nothing.
QString takeScreenshot(CalcWindow& window, const QString& file) {
    if (!QTest::qWaitForWindowExposed(&window)) return QStringLiteral("the window is not shown");
    auto target = [] { return QApplication::focusWidget(); };
    if (!target()) return QStringLiteral("no control has the focus");
    QTest::keyClicks(target(), QString::fromLatin1(Expression));
    QTest::keyClick(target(), Qt::Key_Return);
    QTest::keyClick(target(), Qt::Key_F11);
    if (!window.resultShown())
        return QStringLiteral("%1 gave no result: %2")
            .arg(Expression, window.visibleLine()->text());
    if (!window.paneOpen()) return QStringLiteral("the pane did not open");
    QTest::qWait(50);
    const QPixmap picture = window.grab();
    if (picture.devicePixelRatio() != Scale) return QStringLiteral("the window is not at scale 2");
    if (!picture.save(file, "PNG")) return QStringLiteral("cannot write ") + file;
    return {};
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: take_screenshot FILE\n", stderr);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("TALLYPAD_HOME")) {
        std::fputs("take_screenshot: set TALLYPAD_HOME to a scratch folder\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(Scale));
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QString file = QString::fromLocal8Bit(argv[1]);

    QString failure = QStringLiteral("the window never showed");
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        CalcWindow* window = shownCalculator();
        if (!window) return;
        poll.stop();
        failure = takeScreenshot(*window, file);
        window->close();
    });
    poll.start(20);
    char noSplash[] = "/nosplash";
    char* arguments[] = {argv[0], noSplash, nullptr};
    if (int code = runCalculator(2, arguments)) return code;
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "take_screenshot: %s\n", qPrintable(failure));
        return 1;
    }
    return 0;
}
