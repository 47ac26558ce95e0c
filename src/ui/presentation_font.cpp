/*
 * Turns a font name such as "10.Helv Bold" into a QFont laid over a base font. presentationFont
 * parses the name and gives nothing for one it does not know; templateFont then falls back to the
 * base as it is, and otherwise fits the size to the desktop and the zoom.
 */
#include "ui/presentation_font.h"

#include <algorithm>
#include <charconv>

#include "ui/appearance.h"

namespace {

// Faces by their names in the presentation parameters; the desktop's own font stands for
// the user-interface faces.
struct FaceDef {
    std::string_view name;
    const char* family;  // nullptr: the family of the base font
};

const FaceDef Faces[] = {
    {"Helv", "sans-serif"},           {"Tms Rmn", "serif"},
    {"Times New Roman", "serif"},     {"WarpSans", nullptr},
    {"System Proportional", nullptr},
};

}  // namespace

std::optional<QFont> presentationFont(std::string_view name, const QFont& base) {
    const std::size_t period = name.find('.');
    if (period == std::string_view::npos) return std::nullopt;
    int points = 0;
    // The digits must reach right up to the period: "10.Helv" passes, "10pt.Helv" and "0.Helv" do
    // not.
    const auto [end, error] = std::from_chars(name.data(), name.data() + period, points);
    if (error != std::errc() || end != name.data() + period || points <= 0) return std::nullopt;
    std::string_view face = name.substr(period + 1);
    constexpr std::string_view BoldSuffix = " Bold";
    const bool bold = face.ends_with(BoldSuffix);
    if (bold) face.remove_suffix(BoldSuffix.size());
    for (const FaceDef& known : Faces) {
        if (known.name != face) continue;
        QFont font = base;
        if (known.family) font.setFamilies({QString::fromLatin1(known.family)});
        font.setPointSize(points);
        font.setBold(bold);
        return font;
    }
    return std::nullopt;
}

QFont templateFont(std::string_view name, const QFont& base) {
    std::optional<QFont> font = presentationFont(name, base);
    if (!font) return base;
    // The shift comes before the zoom: 8 points, a shift of 1 and a zoom of 1.5 give 13.5.
    font->setPointSizeF(std::max(1.0, font->pointSizeF() + desktopFontShift()) * zoomFactor());
    return *font;
}
