#include <QDir>
#include <QFileDialog>
#include <QtTest>
#include <cmath>

#include "lists/symbol_table.h"
#include "storage/profile.h"
#include "support/files.h"
#include "support/window_test.h"
#include "symbols/declarations.h"
#include "symbols/stored_symbols.h"
#include "ui/symbol_file_commands.h"

// "Import symbols..." and "Export symbols..." through the window: the names the dialogs
// propose, what a cancel leaves, the messages of failed transfers, and a round trip.
class SymbolFileCommandsTest : public WindowTest {
    Q_OBJECT

  public:
    SymbolFileCommandsTest() : WindowTest(FixtureAtInit::Made) {}

  private slots:
    void init();
    void cleanup();

    void proposedNamesAcrossTheRun();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void failuresAreReported_data();
    void failuresAreReported();
    void importFailureNamesTheLine();
    void exportThenImportRoundTrip();
    void valuesWithoutNumberTextAreReported();
    void realDialogsByKeyboard_data();
    void realDialogsByKeyboard();

  private:
    // Answers the next dialogs in turn and records what each was asked.
    struct Question {
        SymbolFileDialog kind;
        QString proposed;
        QWidget* owner;
    };
    void answer(QList<std::optional<QString>> replies);
    QString path(const QString& name) const { return homeFile(name); }
    void writeFile(const QString& name, const QByteArray& text) const;
    QByteArray readFile(const QString& name) const;

    QList<std::optional<QString>> replies_;
    QList<Question> asked;
};

void SymbolFileCommandsTest::init() {
    home = std::make_unique<TempDir>();
    WindowTest::init();
    QVERIFY(profile.open(path("tallypad.ini").toStdString()));
    fixture->open();
    clearSymbolFileName();
    asked.clear();
    replies_.clear();
}

void SymbolFileCommandsTest::cleanup() {
    setSymbolFileChooser({});
    WindowTest::cleanup();
    profile.close();
    QVERIFY2(replies_.isEmpty(), "a dialog that was expected did not open");
}

void SymbolFileCommandsTest::answer(QList<std::optional<QString>> replies) {
    replies_ = std::move(replies);
    setSymbolFileChooser([this](QWidget& owner, SymbolFileDialog kind, const QString& proposed) {
        asked.append({kind, proposed, &owner});
        return replies_.isEmpty() ? std::nullopt : replies_.takeFirst();
    });
}

void SymbolFileCommandsTest::writeFile(const QString& name, const QByteArray& text) const {
    QVERIFY(::writeFile(path(name).toStdString(), text.toStdString()));
}

QByteArray SymbolFileCommandsTest::readFile(const QString& name) const {
    return QByteArray::fromStdString(::readFile(path(name).toStdString()));
}

// Both dialogs share one field: "symbols.txt" until a name is chosen, then the name chosen
// last in either; a cancel keeps what the field held.
void SymbolFileCommandsTest::proposedNamesAcrossTheRun() {
    QVERIFY(declareVariable("r", "2"));
    writeFile("in.txt", "s= 3\n");
    answer({std::nullopt, path("out.txt"), std::nullopt, path("in.txt"), path("again.txt")});
    fixture->window->command(2010);
    fixture->window->command(2011);
    fixture->window->command(2010);
    fixture->window->command(2010);
    fixture->window->command(2011);

    const QList<std::pair<SymbolFileDialog, QString>> expected = {
        {SymbolFileDialog::Import, "symbols.txt"},   {SymbolFileDialog::Export, "symbols.txt"},
        {SymbolFileDialog::Import, path("out.txt")}, {SymbolFileDialog::Import, path("out.txt")},
        {SymbolFileDialog::Export, path("in.txt")},
    };
    QCOMPARE(asked.size(), expected.size());
    for (int i = 0; i < asked.size(); ++i) {
        QCOMPARE(asked[i].kind, expected[i].first);
        QCOMPARE(asked[i].proposed, expected[i].second);
        QCOMPARE(asked[i].owner, fixture->window.get());
    }
    QCOMPARE(symbolFileName(), path("again.txt"));
    QVERIFY(symbolTable.find("s"));
    QCOMPARE(readFile("again.txt"), QByteArray("r= 2\ns= 3\n"));
}

void SymbolFileCommandsTest::cancelChangesNothing_data() {
    QTest::addColumn<int>("command");
    QTest::newRow("import") << 2010;
    QTest::newRow("export") << 2011;
}

// No message (the guard would catch one), no file, no symbol, and the field still proposes
// the default.
void SymbolFileCommandsTest::cancelChangesNothing() {
    QFETCH(int, command);
    QVERIFY(declareVariable("r", "2"));
    const auto stored = profile.querySize(ProfileApplication, VariablesKey);
    answer({std::nullopt});
    fixture->window->command(command);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(QDir(QString::fromStdString(home->path())).entryList(QDir::Files),
             (QStringList{"tallypad.ini", "tallypad.ini.lock"}));
    QCOMPARE(profile.querySize(ProfileApplication, VariablesKey), stored);
    QCOMPARE(symbolFileName(), QStringLiteral("symbols.txt"));
    QVERIFY(!fixture->window->resultShown());
}

void SymbolFileCommandsTest::failuresAreReported_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");  // written first unless empty
    QTest::addColumn<QString>("text");        // "%1" stands for the file's full name

    QByteArray manyVariables;
    for (int i = 0; i <= 64; ++i)
        manyVariables += QByteArray("v") + QByteArray::number(i) + "= 1\n";
    QByteArray manyFunctions;
    for (int i = 0; i <= 64; ++i)
        manyFunctions += QByteArray("f") + QByteArray::number(i) + "(x)= x\n";

    QTest::newRow("import of a missing file") << 2010 << "missing.txt" << QByteArray()
                                              << "Symbol file '%1' could not be opened for import.";
    QTest::newRow("export into a missing folder")
        << 2011 << "no/such/folder.txt" << QByteArray()
        << "Symbol file '%1' could not be opened for export.";
    QTest::newRow("no symbol line")
        << 2010 << "comments.txt" << QByteArray("# only\n\n1 = 2\n")
        << "Symbol could not be imported/read from file. Import aborted.";
    QTest::newRow("a declaration that fails")
        << 2010 << "bad.txt" << QByteArray("a= 1\nf()= 1\n")
        << "Symbol could not be imported/read from file. Import aborted.";
    QTest::newRow("65 variables") << 2010 << "vars.txt" << manyVariables
                                  << "Variable list space exhausted.";
    QTest::newRow("65 functions") << 2010 << "funcs.txt" << manyFunctions
                                  << "Function list space exhausted.";
}

void SymbolFileCommandsTest::failuresAreReported() {
    QFETCH(int, command);
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, text);
    if (!content.isEmpty()) writeFile(file, content);
    answer({path(file)});
    fixture->expect(QMessageBox::Ok);
    fixture->window->command(command);
    QCOMPARE(fixture->seenTitle, QStringLiteral("Error Message"));
    QCOMPARE(fixture->seenText, text.arg(path(file)));
    // A failed import stores nothing.
    QVERIFY(!profile.querySize(ProfileApplication, VariablesKey));
}

// Under the message, the box says where the import stopped and why.
void SymbolFileCommandsTest::importFailureNamesTheLine() {
    writeFile("syms.txt", "a= 1\nb= 1/0\n");
    answer({path("syms.txt")});
    fixture->expect(QMessageBox::Ok);
    fixture->window->command(2010);
    QCOMPARE(fixture->seenText,
             QStringLiteral("Symbol could not be imported/read from file. Import aborted."));
    QCOMPARE(fixture->seenDetail, path("syms.txt") + ":2: Divide by Zero");
}

// Values go out with the precision's digits and come back as the text read; function bodies
// come back as they were stored. The window then computes with what was imported.
void SymbolFileCommandsTest::exportThenImportRoundTrip() {
    QVERIFY(declareVariable("third", "1/3"));
    QVERIFY(declareFunction("f(x;y)", "x*y+x"));
    answer({path("symbols.txt"), path("symbols.txt")});
    fixture->window->command(2011);
    QCOMPARE(readFile("symbols.txt"), QByteArray("third= 0,333333333333\nf(x;y)= #*#1+#\n"));

    deleteUserSymbol(UserSymbolKind::Variable, "third");
    deleteUserSymbol(UserSymbolKind::Function, "f");
    QVERIFY(!symbolTable.find("third") && !symbolTable.find("f"));
    fixture->window->command(2010);
    QCOMPARE(asked.last().proposed, path("symbols.txt"));

    // Stored with the internal multiplication sign.
    QCOMPARE(symbolTable.find("f")->definition, std::string("#\xFA#1+#"));
    QCOMPARE(symbolTable.find("third")->value, 0.333333333333);
    QVERIFY(profile.querySize(ProfileApplication, VariablesKey));
    QVERIFY(profile.querySize(ProfileApplication, FunctionsKey));
    fixture->type("f(2;3)");
    fixture->key(Qt::Key_Return);
    QCOMPARE(fixture->result(), QStringLiteral("8"));
}

// A variable holding nan is kept out of the file's symbol lines, and the user is told.
void SymbolFileCommandsTest::valuesWithoutNumberTextAreReported() {
    QVERIFY(declareVariable("a", "1"));
    symbolTable.defineVariable("n", std::nan(""));
    variableList.addVariableName("n");
    answer({path("nan.txt")});
    fixture->expect(QMessageBox::Ok);
    fixture->window->command(2011);
    QVERIFY2(fixture->seenText.contains("Not exported") && fixture->seenText.contains(": n."),
             qPrintable(fixture->seenText));
    QCOMPARE(readFile("nan.txt"), QByteArray("a= 1\n# n= nan (no number text holds this value)\n"));
}

void SymbolFileCommandsTest::realDialogsByKeyboard_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("accept");
    QTest::newRow("import, chosen") << 2010 << "Import" << false << true;
    QTest::newRow("import, cancelled") << 2010 << "Import" << false << false;
    QTest::newRow("export, chosen") << 2011 << "Export" << true << true;
    QTest::newRow("export, cancelled") << 2011 << "Export" << true << false;
}

// Qt's own dialog, owned by the window and centred over it, without a filter, proposing the
// shared name; the user types a name and Enter, or presses Esc.
void SymbolFileCommandsTest::realDialogsByKeyboard() {
    QFETCH(int, command);
    QFETCH(QString, title);
    QFETCH(bool, save);
    QFETCH(bool, accept);
    QVERIFY(declareVariable("r", "2"));
    writeFile("chosen.txt", "s= 5\n");
    CalcWindow* window = fixture->window.get();
    const QRect screen = window->screen()->availableGeometry();
    window->move(screen.center() - window->rect().center());

    QString seenTitle, proposed, problem;
    QList<QString> filters;
    bool native = true;
    bool saving = !save;
    QWidget* owner = nullptr;
    QPointF offCentre;
    int ticks = 0;
    QTimer driver;
    connect(&driver, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        if (ticks++ == 0) {
            seenTitle = dialog->windowTitle();
            saving = dialog->acceptMode() == QFileDialog::AcceptSave;
            native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
            filters = dialog->nameFilters();
            owner = dialog->parentWidget();
            offCentre = dialog->frameGeometry().toRectF().center() -
                        window->frameGeometry().toRectF().center();
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            if (!name) {
                problem = "no file name field";
                dialog->reject();
                return;
            }
            proposed = name->text();
            // The completion list fills from a thread of its own and may open over the field
            // at any moment, taking the Enter meant for the dialog; the test types without it.
            name->setCompleter(nullptr);
            name->setFocus();
            if (accept) {
                name->selectAll();
                QTest::keyClicks(name, path("chosen.txt"));
                QTest::keyClick(name, Qt::Key_Return);
            } else {
                QTest::keyClick(name, Qt::Key_Escape);
            }
        } else if (ticks > 150) {
            problem = "the dialog did not close by keyboard";
            dialog->reject();
        } else if (accept && ticks % 10 == 0) {
            // The folder's listing arrives from a thread of its own and may select the
            // proposed name again over what was typed; a user would type it once more.
            if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit")) {
                if (name->text() != path("chosen.txt")) {
                    name->selectAll();
                    QTest::keyClicks(name, path("chosen.txt"));
                }
                QTest::keyClick(name, Qt::Key_Return);
            }
        }
    });
    driver.start(20);
    // An export over an existing file asks first; here the user means to replace it.
    if (accept && save) fixture->expect(QMessageBox::Yes);
    fixture->window->command(command);
    driver.stop();

    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(seenTitle, title);
    QCOMPARE(saving, save);
    QVERIFY(!native);
    QVERIFY2(filters.isEmpty() || filters == QStringList{QFileDialog::tr("All Files (*)")},
             qPrintable(filters.join(';')));
    QCOMPARE(owner, window);
    QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 2,
             qPrintable(QString("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
    QCOMPARE(proposed, QStringLiteral("symbols.txt"));
    QCOMPARE(symbolFileName(), accept ? path("chosen.txt") : QStringLiteral("symbols.txt"));
    if (save)
        QCOMPARE(readFile("chosen.txt"), accept ? QByteArray("r= 2\n") : QByteArray("s= 5\n"));
    else
        QCOMPARE(symbolTable.find("s") != nullptr, accept);
}

QTEST_MAIN(SymbolFileCommandsTest)
#include "symbol_file_commands_test.moc"
