/*
 * Qt Test runs init() before and cleanup() after each test function, so the fixture made in the
 * first is closed and checked in the second.
 */
#include "support/window_test.h"

#include "support/files.h"

void WindowTest::init() {
    if (fixtureAtInit_ == FixtureAtInit::Later) return;
    fixture = std::make_unique<WindowFixture>();
    if (fixtureAtInit_ == FixtureAtInit::Opened) fixture->open();
}

void WindowTest::cleanup() {
    if (!fixture) return;
    // The window goes even when the check fails.
    const std::unique_ptr<WindowFixture> ending = std::move(fixture);
    ending->close();
    ending->checkNoUnexpectedBox();
}

void WindowTest::useOwnHome() {
    home = std::make_unique<TempDir>();
    qputenv("TALLYPAD_HOME", home->path().c_str());
}

QString WindowTest::homeFile(const QString& name) const {
    return QString::fromStdString(home->file(name.toStdString()));
}

// The existence check tells a missing file from an empty one, since readFile() gives an empty
// string for both.
QString WindowTest::fileText(const QString& path) {
    const std::string name = path.toStdString();
    return fileExists(name) ? QString::fromStdString(readFile(name)) : QStringLiteral("<none>");
}
