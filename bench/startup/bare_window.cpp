// The baselines: the smallest Qt 6 Widgets program that maps a window, and with "label" as
// its argument the same window showing one line of text (which loads the fonts first).
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const bool label = argc > 1 && std::strcmp(argv[1], "label") == 0;
    QWidget plain;
    QLabel text(QStringLiteral("bare"));
    QWidget& window = label ? static_cast<QWidget&>(text) : plain;
    window.setWindowTitle(QStringLiteral("bare"));
    window.show();
    return application.exec();
}
