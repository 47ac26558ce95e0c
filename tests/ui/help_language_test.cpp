#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include "app/process.h"
#include "functions/builtins.h"
#include "ui/help_pages.h"

// The help's page on the input line lists the built-in functions and constants that the manual
// page lists from the program's table: both must name exactly what the program defines.
class HelpLanguageTest : public QObject {
    Q_OBJECT

  private slots:
    void namesEveryBuiltinAndNoOther();
};

namespace {

constexpr int InputLinePanel = 2001;

// The words in <tt> of the page's "Functions and constants" part.
QSet<QString> listedNames() {
    QString text = QString::fromUtf8(findHelpPage(InputLinePanel)->text);
    qsizetype start = text.indexOf("<h3>Functions and constants</h3>");
    qsizetype end = text.indexOf("<h3>", start + 1);
    QString part = text.mid(start, end - start);
    QSet<QString> names;
    static const QRegularExpression code("<tt>(.*?)</tt>");
    static const QRegularExpression word("[A-Za-z_][A-Za-z_0-9]*");
    for (const QRegularExpressionMatch& tt : code.globalMatch(part)) {
        for (const QRegularExpressionMatch& name : word.globalMatch(tt.captured(1)))
            names.insert(name.captured());
    }
    return names;
}

}  // namespace

void HelpLanguageTest::namesEveryBuiltinAndNoOther() {
    resetProcessObjects();
    SymbolTable symbols(256);
    defineBuiltins(symbols, 0);
    QSet<QString> defined;
    symbols.forEachSymbol(
        [&](const Symbol& symbol) { defined.insert(QString::fromStdString(symbol.name)); });
    resetProcessObjects();

    QSet<QString> listed = listedNames();
    for (const QString& name : defined) QVERIFY2(listed.contains(name), qPrintable(name));
    // One-letter words are the parameters of the usages, such as hist n and pow(x;y).
    for (const QString& name : listed) {
        QVERIFY2(name.size() == 1 || defined.contains(name), qPrintable(name + " is no built-in"));
    }
}

QTEST_GUILESS_MAIN(HelpLanguageTest)
#include "help_language_test.moc"
