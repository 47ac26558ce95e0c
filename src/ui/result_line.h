#pragma once

#include <QLineEdit>

// The read-only result line. A text wider than the line shows its right end after an
// ellipsis at the cut edge, and the whole text is the line's tooltip; while the user selects
// in it with the mouse, it scrolls as any entry field does.
class ResultLine : public QLineEdit {
    Q_OBJECT
  public:
    explicit ResultLine(QWidget* parent = nullptr);

    // The text as the line paints it.
    QString shownText() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QRect textRect() const;
    void updateToolTip();
};
