#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "support/temp_dir.h"
#include "support/window_fixture.h"

// The base of the window test classes. Each test function gets a fixture of its own (made,
// or made and opened, as the class asks; Later leaves it to the functions), and its end
// closes the window and fails the function when a message box came that it did not expect.
// A class with more to set up or to check declares its own init or cleanup and calls these.
class WindowTest : public QObject {
    Q_OBJECT

  public:
    enum class FixtureAtInit { Later, Made, Opened };
    explicit WindowTest(FixtureAtInit fixtureAtInit) : fixtureAtInit_(fixtureAtInit) {}

  protected slots:
    void init();
    void cleanup();

  protected:
    // A home of the test function's own, which TALLYPAD_HOME names for a start of the program.
    void useOwnHome();
    QString homeFile(const QString& name) const;
    // The text of a file, "<none>" when there is none.
    static QString fileText(const QString& path);

    std::unique_ptr<WindowFixture> fixture;
    std::unique_ptr<TempDir> home;

  private:
    FixtureAtInit fixtureAtInit_;
};
