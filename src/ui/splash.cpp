/*
 * Runs the start-up box without keeping a pointer: each call searches the application's top-level
 * widgets for it, and does nothing to update or close when none is found.
 */
#include "ui/splash.h"

#include <QApplication>
#include <QtGlobal>

#include "app/process.h"
#include "ui/product_info.h"

void openSplash() {
    if (!showSplash || splashWindow()) return;
    auto* splash = new ProductInfoDialog(BoxRole::Splash);
    splash->show();
}

void showSplashText(const char* text) {
    if (ProductInfoDialog* splash = splashWindow())
        splash->showProgress(QCoreApplication::translate("Splash", text));
}

void closeSplash() {
    ProductInfoDialog* splash = splashWindow();
    if (!splash) return;
    splash->close();
    // Closing alone may only hide the box; deleting it takes it off the top-level list, so
    // splashWindow() then returns nullptr.
    delete splash;
}

ProductInfoDialog* splashWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<ProductInfoDialog*>(window); box && box->isSplash())
            return box;
    return nullptr;
}
