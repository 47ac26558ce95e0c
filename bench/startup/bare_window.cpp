// The baseline: the smallest Qt 6 Widgets program that maps a window.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("bare");
    window.show();
    return application.exec();
}
