/*
 * Packs the plot window's settings into one fixed-size profile record and unpacks them again. Both
 * directions start from a zeroed buffer of the record's full size and use the same offsets (0, 4,
 * 8, 16 and 24), so a change to one must be made in the other. Loading checks what it reads: a
 * value that fails its check leaves that setting at its default, and the others still count.
 */
#include "app/plot_settings.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "app/process.h"
#include "app/profile_records.h"
#include "lists/symbol_names.h"
#include "storage/little_endian.h"

namespace {

constexpr std::size_t ExpressionsAt = 24;

std::size_t recordSize() {
    return recordInfo(ProfileRecord::Plot).size;
}

int side(std::uint32_t stored) {
    return stored >= 1 && stored <= PlotSettings::MaxSide ? int(stored) : 0;
}

double loadDouble(const unsigned char* in) {
    return std::bit_cast<double>(loadLittleEndian<std::uint64_t>(in));
}

}  // namespace

// 24 + 4 * 128 = 536: the layout here and the size in the record table must change together.
static_assert(ExpressionsAt + PlotSettings::ExpressionCount * PlotSettings::ExpressionBytes ==
              recordInfo(ProfileRecord::Plot).size);

PlotSettings loadPlotSettings() {
    PlotSettings settings;
    // The zeros stand for bytes a short record does not hold: one of 8 bytes gives both sides,
    // then 0 for from and to, which is no increasing interval, so -10 to 10 stays.
    std::vector<unsigned char> bytes(recordSize(), 0);
    std::size_t size = bytes.size();
    if (!profile.queryData(ProfileApplication, recordInfo(ProfileRecord::Plot).key, bytes.data(),
                           size))
        return settings;
    settings.width = side(loadLittleEndian<std::uint32_t>(&bytes[0]));
    settings.height = side(loadLittleEndian<std::uint32_t>(&bytes[4]));
    const double from = loadDouble(&bytes[8]);
    const double to = loadDouble(&bytes[16]);
    if (std::isfinite(from) && std::isfinite(to) && from < to) {
        settings.from = from;
        settings.to = to;
    }
    for (int i = 0; i < PlotSettings::ExpressionCount; ++i) {
        const auto* text = reinterpret_cast<const char*>(
            &bytes[ExpressionsAt + i * PlotSettings::ExpressionBytes]);
        // The count stops at 127 even where no NUL is stored, so a damaged text cannot run into
        // the next one.
        std::string expression(text, strnlen(text, PlotSettings::MaxExpressionLength));
        if (isOneLine(expression)) settings.expressions[i] = std::move(expression);
    }
    return settings;
}

void savePlotSettings(const PlotSettings& settings) {
    std::vector<unsigned char> bytes(recordSize(), 0);
    storeLittleEndian(&bytes[0], static_cast<std::uint32_t>(std::max(settings.width, 0)));
    storeLittleEndian(&bytes[4], static_cast<std::uint32_t>(std::max(settings.height, 0)));
    storeLittleEndian(&bytes[8], std::bit_cast<std::uint64_t>(settings.from));
    storeLittleEndian(&bytes[16], std::bit_cast<std::uint64_t>(settings.to));
    for (int i = 0; i < PlotSettings::ExpressionCount; ++i) {
        const std::string& text = settings.expressions[i];
        // At most 127 of the 128 zeroed bytes are filled, so a NUL ends the stored text.
        std::memcpy(&bytes[ExpressionsAt + i * PlotSettings::ExpressionBytes], text.data(),
                    std::min(text.size(), PlotSettings::MaxExpressionLength));
    }
    profile.writeData(ProfileApplication, recordInfo(ProfileRecord::Plot).key, bytes.data(),
                      bytes.size());
}
