/*
 * Computes the icon's shapes at compile time and walks them in table order for two outputs: filled
 * rectangles through a painter, and rect elements in an SVG text. Later shapes cover earlier ones
 * in both, so the case must come first. programIcon hands the painting function to gridIcon
 * together with the sizes to offer.
 */
#include "ui/program_icon.h"

#include <QColor>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QXmlStreamWriter>
#include <cstdint>

#include "ui/icons.h"

namespace {

// A rectangle on the 16 x 16 grid; radius 0 gives square corners.
struct IconShape {
    double x, y, width, height, radius;
    std::uint32_t colour;  // 0xRRGGBB
};

constexpr int LargestWindowIconSize = 64;
constexpr int KeypadRows = 3;
constexpr int KeypadColumns = 3;

constexpr auto Shapes = [] {
    std::array<IconShape, 2 + KeypadRows * KeypadColumns> shapes{};
    shapes[0] = {2, 0.5, 12, 15, 1.5, 0x303038};  // case
    shapes[1] = {3.5, 2, 9, 3, 0, 0xd8e8d0};      // display
    for (int row = 0; row < KeypadRows; ++row) {
        for (int col = 0; col < KeypadColumns; ++col) {
            const bool exe = row == KeypadRows - 1 && col == KeypadColumns - 1;
            // The key at row 2, column 2 lands in slot 2 + 6 + 2 = 10, the last one. It starts at
            // (9.9, 12.3) and ends at (12.3, 14.4), inside the case.
            shapes[2 + row * KeypadColumns + col] = {
                3.5 + col * 3.2, 6.5 + row * 2.9, 2.4, 2.1, 0, exe ? 0x87bf9bu : 0xf0f0f0u};
        }
    }
    return shapes;
}();

QString svgNumber(double value) {
    // Six significant digits drop the rounding tail of sums such as 3.5 + 2 * 3.2, giving "9.9".
    // The decimal sign is a period in every locale, as SVG needs.
    return QString::number(value, 'g', 6);
}

}  // namespace

// The caller must have scaled the painter to the grid; its pen and brush stay changed afterwards.
void paintProgramIcon(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    for (const IconShape& shape : Shapes) {
        painter.setBrush(QColor::fromRgb(shape.colour));
        const QRectF rect(shape.x, shape.y, shape.width, shape.height);
        if (shape.radius > 0)
            painter.drawRoundedRect(rect, shape.radius, shape.radius);
        else
            painter.drawRect(rect);
    }
}

// The window offers the window-list sizes only: each one is painted and handed to the window
// system at start-up, and larger views take the theme's icon through the desktop entry.
QIcon programIcon() {
    // Keeps 16 to 64 and leaves out 128 and 256.
    QList<QSize> sizes;
    for (int size : ProgramIconSizes)
        if (size <= LargestWindowIconSize) sizes.append(QSize(size, size));
    return gridIcon(paintProgramIcon, sizes);
}

QByteArray programIconSvg() {
    QByteArray svg;
    QXmlStreamWriter xml(&svg);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("svg"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    xml.writeAttribute(QStringLiteral("width"), QStringLiteral("256"));
    xml.writeAttribute(QStringLiteral("height"), QStringLiteral("256"));
    // Maps the 16 grid units onto 256 pixels, so the shapes' coordinates go in unscaled.
    xml.writeAttribute(QStringLiteral("viewBox"), QStringLiteral("0 0 16 16"));
    for (const IconShape& shape : Shapes) {
        // The tag stays open for the attributes below and is closed by whatever element comes
        // next, so they must follow directly.
        xml.writeEmptyElement(QStringLiteral("rect"));
        xml.writeAttribute(QStringLiteral("x"), svgNumber(shape.x));
        xml.writeAttribute(QStringLiteral("y"), svgNumber(shape.y));
        xml.writeAttribute(QStringLiteral("width"), svgNumber(shape.width));
        xml.writeAttribute(QStringLiteral("height"), svgNumber(shape.height));
        if (shape.radius > 0) {
            xml.writeAttribute(QStringLiteral("rx"), svgNumber(shape.radius));
            xml.writeAttribute(QStringLiteral("ry"), svgNumber(shape.radius));
        }
        xml.writeAttribute(QStringLiteral("fill"),
                           QColor::fromRgb(shape.colour).name(QColor::HexRgb));
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return svg;
}
