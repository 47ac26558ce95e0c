// Writes the program icon as an icon theme tree: DIR/NxN/apps/NAME.png for every installed
// size and DIR/scalable/apps/NAME.svg, all from the window's own painting.
//   write_icons DIR NAME
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

#include "ui/program_icon.h"

namespace {

bool writeFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
           file.write(contents) == contents.size() && file.flush();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: write_icons DIR NAME\n", stderr);
        return 2;
    }
    // A build machine need not have a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    const QIcon icon = programIcon();
    for (int size : ProgramIconSizes) {
        const QString path = QStringLiteral("%1/%2x%2/apps/%3.png").arg(dir).arg(size).arg(name);
        if (!QDir().mkpath(QFileInfo(path).path()) ||
            !icon.pixmap(QSize(size, size), 1.0).save(path, "PNG")) {
            std::fprintf(stderr, "write_icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    const QString svg = QStringLiteral("%1/scalable/apps/%2.svg").arg(dir, name);
    if (!writeFile(svg, programIconSvg())) {
        std::fprintf(stderr, "write_icons: cannot write %s\n", qPrintable(svg));
        return 1;
    }
    return 0;
}
