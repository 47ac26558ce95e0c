#pragma once

#include <QDialog>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <optional>

#include "ui/window_ids.h"

class QPushButton;

inline constexpr int ProgressLineId = 1203;
inline constexpr int VersionLineId = 1204;

// One box in two roles: the splash that reports the progress of start-up (splash.h), and
// the product information the window opens from its menu.
enum class BoxRole { Splash, ProductInformation };

class ProductInfoDialog : public QDialog {
    Q_OBJECT
  public:
    // A display of 8 colour bits (256 colours) or fewer gets no picture.
    explicit ProductInfoDialog(BoxRole role = BoxRole::ProductInformation, QWidget* owner = nullptr,
                               int colourBits = displayColourBits());

    static int displayColourBits();

    bool isSplash() const { return splash_; }
    bool hasPicture() const { return picture_; }
    // "Starting..." in the splash, the version's stage word otherwise.
    QString diagonalWord() const;

    // Shows the text on the progress line and holds it there 90 ms so that it can be read.
    void showProgress(const QString& text);

  signals:
    void progressShown(const QString& text);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void buildTemplate();
    void drawBorder(QPainter& painter) const;
    void drawInterior(QPainter& painter);
    void drawDiagonalWord(QPainter& painter) const;
    void drawEtchedFrame(QPainter& painter) const;
    void drawTexts(QPainter& painter) const;

    bool splash_;
    bool picture_;
    QPixmap pictureCache_;
    std::optional<QPoint> dragOffset_;  // while the box follows the pointer by itself
    QPushButton* okButton_ = nullptr;
};
