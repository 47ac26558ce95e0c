#pragma once

#include <QDialog>
#include <QHash>
#include <memory>
#include <optional>

#include "app/evaluation.h"
#include "storage/profile_window.h"
#include "storage/view_settings.h"
#include "ui/appearance.h"
#include "ui/calc_template.h"

class KeyboardFilter;
class QAction;
struct MenuChoice;
struct MenuRow;
struct PopupState;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTimer;

// The calculator window: the keypad dialog with its input and result lines. Buttons,
// mapped keys and menu choices all arrive as command ids at command().
class CalcWindow : public QDialog, public ProfileWindow, private StatementSink {
    Q_OBJECT
  public:
    explicit CalcWindow(QWidget* parent = nullptr);
    ~CalcWindow() override;

    // The creation steps that read settings and may decline; false: the window must not run.
    bool initialize();
    // Writes the history, the layout and the answer while the window is still there, and
    // tells a write that failed before the window goes.
    void done(int result) override;

    void command(int id);
    // A popup item chosen with its text, as the menu delivers it.
    void menuChoice(int id, const QString& itemText);
    // A menu item chosen by its shortcut, as from its menu; false when the item has nothing
    // to act on now, and the key should go on as it came.
    bool chooseByShortcut(const MenuRow& row);
    bool somethingToCopy() const;

    QLineEdit* inputLine() const { return inputLine_; }
    QLineEdit* resultLine() const { return resultLine_; }
    QLineEdit* visibleLine() const;
    QPushButton* button(int id) const { return buttons_.value(id); }
    QMenuBar* systemMenuBar() const { return menuBar_; }

    bool resultShown() const { return resultShown_; }
    bool errorShown() const { return errorShown_; }
    bool inverseOn() const { return inverseOn_; }
    bool hyperbolicOn() const { return hyperbolicOn_; }
    int baseButton() const { return baseButton_; }
    int peekButton() const { return peekButton_; }
    bool paneOpen() const { return paneWidth_ < 0; }
    bool keypadFolded() const { return keypadHeight_ < 0; }

    // What the layout records need of the window (pels, origin at the screen's lower left).
    std::optional<WindowPosition> queryPosition() const override;
    void setPosition(const WindowPosition& position, bool move) override;
    WindowRect restoreRect() const override;
    int paneWidth() const override { return paneWidth_; }
    int keypadHeight() const override { return keypadHeight_; }
    void openExtendedPane() override;
    void markKeypadFolded() override;
    int showMessage(int messageId) override;

    void showInputLine();
    void toggleExtendedPane();
    void toggleKeypad();
    // The prepared popup menu for a context, as it would open now.
    std::unique_ptr<QMenu> popupMenu(int context) const;
    void openPopupMenu(QPoint globalPos, int context);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    enum class Outcome { Settle, NoSettle, Nothing };

    // calc_window.cpp: creation and start-up.
    void buildTemplate();
    void buildSystemMenu();
    void showConventionCaptions();
    void markBaseButton(int newId, int oldId);
    void placeAtPointer();
    bool loadSymbols();
    void saveHistoryIfChanged();
    void saveAtExit();

    // calc_dispatch.cpp: a command's road from its id to the display.
    Outcome dispatch(int id);
    Outcome keyCommand(const KeyDef& key);
    Outcome textKey(const KeyDef& key);
    void showHistoryEntry(const std::string& text, bool entry);
    void peekBase(int id);
    void endPeek();
    // The answers and the result history.
    void showValue(double value, std::string_view text) override;
    void showError(const std::string& text, int position) override;
    void showResult(const QString& text);
    void redisplayAnswer();
    void showNoMoreResults();
    void stepResults(int id);
    void deleteResult();
    void copyToClipboard(const QString& text);
    // The common tail, EXE and the error state.
    void settleAfterCommand();
    void finishCommand();
    // closing: the window is about to go, so what failed is lost (also told on standard error).
    void tellIfNotSaved(bool closing = false);
    void evaluateInput();
    void showErrorText(const QString& text);
    void enterErrorState();
    void leaveErrorState();
    void enableErrorStateItems(bool on);
    void showResultLine();
    void setInverse(bool on);
    void setHyperbolic(bool on);

    // calc_layout.cpp: the pane, the keypad fold, the frame, and the zoom and contrast.
    void layOutTemplate();
    QSize shownSize() const;
    void showView();
    void showZoom();
    void showContrast(bool before);
    void placeControls();
    void showKeysInReach();
    void resizeFrame(const QRect& frame);
    void addSwitchEntry();
    void keepOnScreen();

    // calc_menus.cpp: the commands of the menu table, popup and system menu alike, and what
    // the window redoes after the Options dialog's OK.
    Outcome menuCommand(const MenuChoice& choice);
    void optionsChanged();
    void insertSymbolName(bool function);
    // names: with the user's names for the symbol submenus.
    PopupState popupState(int context, bool names = true) const;
    void buildBarMenus();
    void markBarChoices();

    QWidget* surface_ = nullptr;  // holds every control; the pane lies left of x = paneWidth
    QMenuBar* menuBar_ = nullptr;
    QList<QMenu*> barMenus_;  // the menu bar's menus after the system menu
    QLineEdit* inputLine_ = nullptr;
    QLineEdit* resultLine_ = nullptr;
    QHash<int, QPushButton*> buttons_;
    KeyboardFilter* keyboardFilter_ = nullptr;
    QTimer* historyTimer_ = nullptr;

    bool resultShown_ = false;
    bool errorShown_ = false;
    bool noMoreResults_ = false;
    bool answerPending_ = false;
    bool inverseOn_ = false;
    bool hyperbolicOn_ = false;
    bool popupOpen_ = false;
    bool popupChoice_ = false;
    bool symbolInserted_ = false;
    int popupContext_ = 0;
    bool minimized_ = false;
    int baseButton_ = 0;
    int peekButton_ = 0;
    QString menuItemText_;

    int paneWidth_ = 0;     // pixels; negative while the pane is open
    int keypadHeight_ = 0;  // pixels; negative while the keypad is folded away
    bool initialized_ = false;
    bool exitSaved_ = false;
    bool shownOnce_ = false;
    ViewSettings shownView_;  // what the window is drawn at
    QAction* contrastItem_ = nullptr;
    std::optional<ButtonColours> selectedBaseLook_;
    std::optional<ButtonColours> normalBaseLook_;
};

// The frame moved as little as needed to lie 8 pixels inside the available area of the screen
// it overlaps most. A frame off every screen is centred on the pointer first, and lands on the
// pointer's screen, else on the first (the primary one). Empty areas are unknown and skipped;
// without any known area the frame stays where it is.
QRect keptOnScreen(const QRect& frame, const QList<QRect>& areas, QPoint pointer);
