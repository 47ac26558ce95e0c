#include "ui/program_icon.h"

#include <QColor>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "ui/icons.h"

namespace {

struct GridRect {
    int x, y, width, height;
};

// One icon drawn for one size, in pixels of that size. Keys are laid out from the top left
// one by the steps; a size without a row of its own takes the scalable row, scaled.
struct IconLayout {
    int size;
    GridRect body;  // the case's outer edge, rim included
    int rim;        // the outline's width
    int corner;     // pixels stepped off each corner; the scalable drawing's corner radius
    GridRect display;
    GridRect firstKey;
    int keyStepX, keyStepY;
};

constexpr int KeypadRows = 3;
constexpr int KeypadColumns = 3;

constexpr std::array<IconLayout, 5> Layouts = {{
    {16, {2, 0, 12, 16}, 1, 1, {4, 2, 8, 3}, {4, 6, 2, 2}, 3, 3},
    {22, {2, 0, 18, 22}, 1, 1, {4, 2, 14, 5}, {4, 9, 4, 3}, 5, 4},
    {24, {3, 0, 18, 24}, 1, 1, {5, 2, 14, 5}, {5, 8, 4, 4}, 5, 5},
    {32, {3, 0, 26, 32}, 1, 2, {6, 3, 20, 7}, {6, 12, 6, 5}, 7, 6},
    {48, {5, 0, 38, 48}, 2, 3, {10, 5, 28, 10}, {10, 18, 8, 7}, 10, 9},
}};
constexpr const IconLayout& ScalableLayout = Layouts[3];

constexpr bool inside(const GridRect& inner, const GridRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// Display and keys lie inside the rim, apart from each other and from it by a pixel.
constexpr bool fitsItsSize(const IconLayout& l) {
    const GridRect inner = {l.body.x + l.rim + 1, l.body.y + l.rim + 1,
                            l.body.width - 2 * l.rim - 2, l.body.height - 2 * l.rim - 2};
    const GridRect keys = {l.firstKey.x, l.firstKey.y,
                           (KeypadColumns - 1) * l.keyStepX + l.firstKey.width,
                           (KeypadRows - 1) * l.keyStepY + l.firstKey.height};
    return inside(l.body, {0, 0, l.size, l.size}) && inside(l.display, inner) &&
           inside(keys, inner) && l.display.y + l.display.height < l.firstKey.y &&
           l.keyStepX > l.firstKey.width && l.keyStepY > l.firstKey.height && l.corner >= l.rim;
}
static_assert(std::all_of(Layouts.begin(), Layouts.end(), fitsItsSize));
static_assert(std::is_sorted(Layouts.begin(), Layouts.end(),
                             [](const auto& a, const auto& b) { return a.size < b.size; }));

constexpr std::uint32_t RimColour = 0x84868e;  // 3.3:1 on #f6f5f4, 3.6:1 on #303030
constexpr std::uint32_t CaseColour = 0x303038;
constexpr std::uint32_t DisplayColour = 0xd8e8d0;
constexpr std::uint32_t KeyColour = 0xf0f0f0;
constexpr std::uint32_t ExeColour = 0x87bf9b;

// A rectangle in the layout's pixels; radius 0 gives square corners.
struct IconShape {
    double x, y, width, height, radius;
    std::uint32_t colour;  // 0xRRGGBB
};

// A rectangle with corner pixels stepped off as a staircase, as rectangles of whole pixels,
// or with rounded corners of that radius for the scalable drawing.
void addBlock(std::vector<IconShape>& shapes, const GridRect& r, int corner, bool stepped,
              std::uint32_t colour) {
    if (!stepped || corner == 0) {
        shapes.push_back(
            {double(r.x), double(r.y), double(r.width), double(r.height), double(corner), colour});
        return;
    }
    for (int step = 0; step <= corner; ++step) {
        const int inset = corner - step;
        shapes.push_back({double(r.x + inset), double(r.y + step), double(r.width - 2 * inset),
                          double(r.height - 2 * step), 0, colour});
    }
}

std::vector<IconShape> shapesOf(const IconLayout& l, bool stepped) {
    std::vector<IconShape> shapes;
    addBlock(shapes, l.body, l.corner, stepped, RimColour);
    const GridRect inner = {l.body.x + l.rim, l.body.y + l.rim, l.body.width - 2 * l.rim,
                            l.body.height - 2 * l.rim};
    addBlock(shapes, inner, l.corner - l.rim, stepped, CaseColour);
    addBlock(shapes, l.display, 0, stepped, DisplayColour);
    for (int row = 0; row < KeypadRows; ++row) {
        for (int col = 0; col < KeypadColumns; ++col) {
            const bool exe = row == KeypadRows - 1 && col == KeypadColumns - 1;
            const GridRect key = {l.firstKey.x + col * l.keyStepX, l.firstKey.y + row * l.keyStepY,
                                  l.firstKey.width, l.firstKey.height};
            addBlock(shapes, key, 0, stepped, exe ? ExeColour : KeyColour);
        }
    }
    return shapes;
}

// The grid icon has scaled the painter from its 16 x 16 grid to the pixels asked for; a size
// with a row of its own is drawn on that row's whole pixels, any other scales the scalable row.
void paintProgramIcon(QPainter& painter) {
    constexpr double GridSide = 16;
    const int side = int(std::lround(painter.worldTransform().m11() * GridSide));
    const auto own = std::find_if(Layouts.begin(), Layouts.end(),
                                  [side](const IconLayout& l) { return l.size == side; });
    const IconLayout& layout = own != Layouts.end() ? *own : ScalableLayout;
    painter.scale(GridSide / layout.size, GridSide / layout.size);
    painter.setPen(Qt::NoPen);
    for (const IconShape& shape : shapesOf(layout, own != Layouts.end())) {
        painter.setBrush(QColor::fromRgb(shape.colour));
        const QRectF rect(shape.x, shape.y, shape.width, shape.height);
        if (shape.radius > 0)
            painter.drawRoundedRect(rect, shape.radius, shape.radius);
        else
            painter.drawRect(rect);
    }
}

constexpr int LargestWindowIconSize = 64;

QString svgNumber(double value) {
    // Six significant digits drop the rounding tail of sums such as 3.5 + 2 * 3.2, giving "9.9".
    // The decimal sign is a period in every locale, as SVG needs.
    return QString::number(value, 'g', 6);
}

}  // namespace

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
    const QString side = QString::number(ScalableLayout.size);
    xml.writeAttribute(QStringLiteral("viewBox"), QStringLiteral("0 0 %1 %1").arg(side));
    for (const IconShape& shape : shapesOf(ScalableLayout, false)) {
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
