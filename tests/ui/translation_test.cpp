#include <QAbstractButton>
#include <QCheckBox>
#include <QDomDocument>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QTextBrowser>
#include <QTranslator>
#include <QtTest>
#include <functional>
#include <map>

#include "ui/qt_messages.h"
#include "ui/help.h"
#include "ui/keypad_button.h"
#include "ui/popup_menu.h"
#include "ui/translations.h"
#include "ui/window_ids.h"
#include "support/window_test.h"

// Every text the window and its dialogs show, under a pseudo-translation built from the
// translation file's list of sources, and the real translations under LANGUAGE=de and fr.

namespace {

const QString Mark = QStringLiteral("[\u00e4");

// Each (context, source) the German file lists comes back wrapped and a third longer; so do
// Qt's own texts (its contexts begin with Q), which its translations carry. A text the
// program shows without asking, or asks for without marking it, stays bare.
class PseudoTranslator : public QTranslator {
  public:
    explicit PseudoTranslator(const QString& tsFile) {
        QFile file(tsFile);
        QDomDocument document;
        if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file)) return;
        const QDomNodeList contexts = document.elementsByTagName(QStringLiteral("context"));
        for (int i = 0; i < contexts.size(); ++i) {
            const QDomElement context = contexts.at(i).toElement();
            const QString name = context.firstChildElement(QStringLiteral("name")).text();
            const QDomNodeList messages = context.elementsByTagName(QStringLiteral("source"));
            for (int j = 0; j < messages.size(); ++j)
                known_.insert(name + u'\x1f' + messages.at(j).toElement().text());
        }
    }
    bool isEmpty() const override { return known_.isEmpty(); }
    QString translate(const char* context, const char* source, const char*, int) const override {
        const QString text = QString::fromUtf8(source);
        const QString name = QString::fromUtf8(context);
        if (!name.startsWith(u'Q') && !known_.contains(name + u'\x1f' + text)) return {};
        return Mark + text + QString(int(text.size() + 2) / 3, u'x') + u']';
    }
    qsizetype size() const { return known_.size(); }

  private:
    QSet<QString> known_;
};

// A text of words; digits, signs and the program's name are not translated.
bool isWords(QString text) {
    text.remove(u'&');
    if (text == QLatin1String("TallyPad")) return false;
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// What a control needs for its text and what it has. Check boxes and radio buttons need their
// size hint (indicator, spacing, text); push buttons their text inside the frame;
// labels their text in one line, or its wrapped height; group boxes their title. A push
// button clips its text at its frame, not at the margins its size hint would add.
struct Room {
    int need = 0;
    int have = 0;
};

std::optional<Room> roomOf(QWidget* w) {
    const QFontMetrics metrics(w->font());
    auto advance = [&](QString text) { return metrics.horizontalAdvance(text.remove(u'&')); };
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
        return Room{w->sizeHint().width(), w->width()};
    if (auto* button = qobject_cast<QPushButton*>(w))
        return Room{advance(button->text()) +
                        2 * w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w),
                    w->width()};
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->wordWrap()) return Room{label->heightForWidth(label->width()), label->height()};
        return Room{advance(label->text()), label->contentsRect().width()};
    }
    if (auto* box = qobject_cast<QGroupBox*>(w)) return Room{advance(box->title()), w->width()};
    return std::nullopt;
}

struct Seen {
    QString text;
    Room room;
};

// Texts by place (window / control / what), with the room where it matters.
using Texts = std::map<QString, Seen>;

void collectMenu(Texts& texts, const QString& place, QMenu& menu) {
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        texts[place + u'/' + action->text()] = {action->text(), {}};
        if (action->menu()) collectMenu(texts, place + u'/' + action->text(), *action->menu());
    }
}

void collectWindow(Texts& texts, QWidget& top) {
    const QString name =
        top.objectName().isEmpty() ? top.metaObject()->className() : top.objectName();
    texts[name + QStringLiteral("/title")] = {top.windowTitle(), {}};
    int index = 0;
    for (QWidget* w : top.findChildren<QWidget*>()) {
        ++index;
        if (!w->isVisibleTo(&top)) continue;
        const QString place =
            name + u'/' + w->metaObject()->className() + u'#' +
            (w->objectName().isEmpty() ? QString::number(index) : w->objectName());
        if (dynamic_cast<KeypadButton*>(w)) {
            texts[place + QStringLiteral("/tip")] = {w->toolTip(), {}};
            texts[place + QStringLiteral("/name")] = {w->accessibleName(), {}};
            continue;
        }
        if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            for (QAction* action : bar->actions()) {
                const QRect at = bar->actionGeometry(action);
                texts[place + u'/' + action->text()] = {
                    action->text(), {at.right() + 1, at.isEmpty() ? 0 : bar->width()}};
                if (action->menu()) collectMenu(texts, place, *action->menu());
            }
            continue;
        }
        if (auto* browser = qobject_cast<QTextBrowser*>(w)) {
            texts[place] = {browser->toPlainText().left(200), {}};
            continue;
        }
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
        if (auto* box = qobject_cast<QGroupBox*>(w)) text = box->title();
        if (text.isEmpty()) continue;
        texts[place] = {text, roomOf(w).value_or(Room{})};
    }
}

}  // namespace

class TranslationTest : public WindowTest {
    Q_OBJECT

  public:
    TranslationTest() : WindowTest(FixtureAtInit::Made) {}

  private slots:
    void cleanup() {
        WindowTest::cleanup();
        if (QWidget* help = helpWindow()) delete help;
    }

    // The pseudo-translation proves every text asks for its translation; German and French
    // must fit where the English did.
    void everyTextIsTranslatedAndFits();
    void shownInTheDesktopsLanguage();

  private:
    Texts everyWindow();
    // Opens a modal dialog by its command, collects it, and closes it.
    void collectModal(Texts& texts, int command);
};

void TranslationTest::collectModal(Texts& texts, int command) {
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || qobject_cast<QMessageBox*>(modal)) return;
        poll.stop();
        QTest::qWait(10);
        collectWindow(texts, *modal);
        modal->close();
    });
    poll.start(20);
    fixture->window->command(command);
}

Texts TranslationTest::everyWindow() {
    Texts texts;
    fixture->open();
    if (QTest::currentTestFailed()) return texts;
    collectWindow(texts, *fixture->window);
    for (int context : {ElsewhereContext, InputLineContext, ResultLineContext})
        collectMenu(texts, QStringLiteral("popup%1").arg(context),
                    *fixture->window->popupMenu(context));
    for (int command : {int(OptionsDialogId), 2141, 2142, int(ProductInfoId)})
        collectModal(texts, command);
    fixture->window->command(2002);
    QTest::qWait(20);
    if (QWidget* help = helpWindow()) collectWindow(texts, *help);
    fixture->expect(QMessageBox::Ok);
    showMessage(SymbolNotUpdated);
    texts[QStringLiteral("message/title")] = {fixture->seenTitle, {}};
    texts[QStringLiteral("message/text")] = {fixture->seenText, {}};
    fixture->close();
    return texts;
}

// Controls whose text has less room than it needs, beyond what the template's English text
// already lacked: where the template was tight, a translation may be as tight, no more.
QStringList cutOff(const Texts& english, const Texts& shown) {
    QStringList cut;
    for (const auto& [place, seen] : shown) {
        const auto plain = english.find(place);
        const int allowed = plain == english.end()
                                ? 0
                                : std::max(0, plain->second.room.need - plain->second.room.have);
        if (seen.room.need - seen.room.have > allowed)
            cut << QStringLiteral("%1 \"%2\" needs %3, has %4")
                       .arg(place, seen.text)
                       .arg(seen.room.need)
                       .arg(seen.room.have);
    }
    return cut;
}

void TranslationTest::everyTextIsTranslatedAndFits() {
    const Texts english = everyWindow();
    QVERIFY(english.size() > 100);

    PseudoTranslator pseudo(QStringLiteral(TALLYPAD_TRANSLATIONS "/tallypad_de.ts"));
    QVERIFY(pseudo.size() > 150);
    QCoreApplication::installTranslator(&pseudo);
    fixture = std::make_unique<WindowFixture>();
    const Texts pseudoTexts = everyWindow();
    QCoreApplication::removeTranslator(&pseudo);
    QStringList bare;
    for (const auto& [place, seen] : pseudoTexts)
        if (isWords(seen.text) && !seen.text.contains(Mark)) bare << place + u'=' + seen.text;
    QVERIFY2(bare.isEmpty(), qPrintable(QStringLiteral("untranslated: ") + bare.join(u'\n')));
    // The fixed templates (the editors' buttons, the product information over its picture)
    // do not take a third more; they are listed, and the real translations must fit.
    for (const QString& tight : cutOff(english, pseudoTexts)) qInfo("tight: %s", qPrintable(tight));

    for (const char* language : {"de", "fr"}) {
        QTranslator real;
        QVERIFY(real.load(QStringLiteral("tallypad_") + QLatin1String(language),
                          QStringLiteral(TALLYPAD_QM_FOLDER)));
        QCoreApplication::installTranslator(&real);
        fixture = std::make_unique<WindowFixture>();
        const Texts shown = everyWindow();
        QCoreApplication::removeTranslator(&real);
        const QStringList cut = cutOff(english, shown);
        QVERIFY2(cut.isEmpty(), qPrintable(QLatin1String(language) + QStringLiteral(" cut off: ") +
                                           cut.join(u'\n')));
    }
}

// Run with LANGUAGE set (the ctest entries give de and fr): the real files, through the
// loader the program uses, reach a menu, a message box, a help page and Qt's own buttons.
void TranslationTest::shownInTheDesktopsLanguage() {
    const QByteArray language = qgetenv("LANGUAGE").left(2);
    if (language != "de" && language != "fr") QSKIP("LANGUAGE is neither de nor fr");
    const bool german = language == "de";
    loadTranslations(*qApp, {QStringLiteral(TALLYPAD_QM_FOLDER)});
    fixture = std::make_unique<WindowFixture>();
    fixture->open();
    const QMenu* menu = fixture->window->findChild<QMenu*>(QStringLiteral("systemMenu"));
    QStringList captions;
    for (QAction* action : menu->actions()) captions << action->text();
    QVERIFY2(
        captions.contains(german ? QStringLiteral("&Optionen...") : QStringLiteral("&Options...")),
        qPrintable(captions.join(u',')));
    QVERIFY2(captions.contains(german ? QStringLiteral("Einstellungen &speichern")
                                      : QStringLiteral("Enregi&strer les réglages")),
             qPrintable(captions.join(u',')));

    fixture->expect(QMessageBox::Ok);
    showMessage(VariableSpaceExhausted);
    QCOMPARE(fixture->seenTitle,
             german ? QStringLiteral("Fehlermeldung") : QStringLiteral("Message d'erreur"));
    QCOMPARE(fixture->seenText, german
                                    ? QStringLiteral("Kein Platz mehr in der Variablenliste.")
                                    : QStringLiteral("Plus de place dans la liste des variables."));

    fixture->window->command(2003);
    QTRY_VERIFY(helpWindow());
    const QString contents = helpWindow()->findChild<QTextBrowser*>()->toPlainText();
    QVERIFY2(contents.startsWith(german ? QStringLiteral("Hilfethemen")
                                        : QStringLiteral("Sommaire de l'aide")),
             qPrintable(contents.left(80)));
    QVERIFY(contents.contains(german ? QStringLiteral("Winkeleinheiten")
                                     : QStringLiteral("Unités d'angle")));

    // Qt's own buttons come in the same language, from Qt's translations.
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->button(QMessageBox::Yes)->text().remove(u'&'),
                 german ? QStringLiteral("Ja") : QStringLiteral("Oui"));
        box->button(QMessageBox::No)->click();
    });
    QMessageBox::question(nullptr, QString(), QStringLiteral("?"));
}

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
