// drawBoard: the only code that paints the board.
#include "board/board_painter.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "board/board_geometry.h"

namespace board {
namespace {

// A point is 1/72 inch, so points times dots per inch divided by this gives pixels.
constexpr double kPointsPerInch = 72.0;
constexpr double kBaseDpi = 96.0;
constexpr double kInchesPerMeter = 0.0254;

struct RowColumn {
    std::int64_t row;
    std::int64_t column;
};

// Cells are numbered from 1, row by row, so one is taken off before dividing; row and column come
// out counted from 0. Cell 14 gives 13 / 9 = 1 and 13 % 9 = 4.
RowColumn rowColumnOf(std::int64_t cell) {
    return {(cell - 1) / kCellsPerSide, (cell - 1) % kCellsPerSide};
}

// Integer division maps rows 0..2, 3..5 and 6..8 to bands 0, 1 and 2, and columns likewise; two
// cells are in one box when both bands agree. A cell shares a unit with itself, so cellBackground
// has to test for the selected cell before it asks this.
bool sharesUnit(RowColumn a, RowColumn b) {
    const bool sameBox = a.row / kCellsPerBox == b.row / kCellsPerBox &&
                         a.column / kCellsPerBox == b.column / kCellsPerBox;
    return a.row == b.row || a.column == b.column || sameBox;
}

// Painting works in whole device pixels; this is where the 64-bit scaled
// values meet the toolkit's int rectangles (the canvas is far below 2^31 pixels).
class DevicePainter {
  public:
    // Holds the painter by reference, so the painter must outlive this object; drawBoard declares
    // the painter first.
    DevicePainter(QPainter& painter, double uiScale) : painter_(painter), uiScale_(uiScale) {}

    std::int64_t px(double units) const { return scaled(units, uiScale_); }

    // Takes device pixels that are already scaled. Logical units go through px or fillUnits first,
    // otherwise they would be painted at scale 1.
    void fill(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height,
              const QColor& colour) {
        painter_.fillRect(QRect(static_cast<int>(left), static_cast<int>(top),
                                static_cast<int>(width), static_cast<int>(height)),
                          colour);
    }
    // A rectangle given in logical units whose edges and size are each scaled.
    void fillUnits(double left, double top, double width, double height, const QColor& colour) {
        // The size is scaled by itself, not as a difference of edges, so a line has the same
        // thickness wherever it lies. At uiScale 1.5 a thin line is round(1.5) = 2 pixels and a
        // thick one round(4.5) = 5.
        fill(px(left), px(top), px(width), px(height), colour);
    }

  private:
    QPainter& painter_;
    double uiScale_;
};

// The point size converted to whole pixels with the image's resolution, the
// way the display would size a character height.
QFont deviceFont(const QFont& font, const QImage& image) {
    if (font.pointSizeF() <= 0) return font;  // already given in pixels
    QFont device(font);
    // 16 points at 96 dpi give 16 * 96 / 72 = 21.33, so 21 pixels; at 144 dpi they give 32.
    device.setPixelSize(
        static_cast<int>(std::lround(font.pointSizeF() * image.logicalDpiY() / kPointsPerInch)));
    return device;
}

// Fills the background, then puts the digit on top of it. The digit is both measured and drawn
// with the painter's current font, so the caller must set that font before the first cell.
void paintCell(DevicePainter& out, QPainter& painter, const game::GameState& state,
               std::int64_t cell) {
    const RowColumn at = rowColumnOf(cell);
    const double x0 = static_cast<double>(kCellUnits * at.column + kCellAreaOrigin);
    const double y0 = static_cast<double>(kCellUnits * at.row + kCellAreaOrigin);
    // Width and height are differences of scaled edges, so cells meet exactly.
    const std::int64_t left = out.px(x0), top = out.px(y0);
    out.fill(left, top, out.px(x0 + kCellUnits) - left, out.px(y0 + kCellUnits) - top,
             cellBackground(state, cell));

    // The cell number itself is the index into the state's arrays; nothing is subtracted here,
    // unlike in rowColumnOf.
    const auto slot = static_cast<std::size_t>(cell);
    if (state.values[slot] == 0) return;
    const QString digit = QString::number(state.values[slot]);
    const QFontMetricsF metrics(painter.font());
    const double half = kCellUnits / 2.0;
    // The cell's centre is rounded to a pixel first and half the text width is taken off
    // afterwards. For cell 1 at uiScale 1 the centre is 2 + 20 = 22; an advance of 13 pixels gives
    // 15.5, which is cut to 15 when drawing.
    const double x = static_cast<double>(out.px(x0 + half)) - metrics.horizontalAdvance(digit) / 2;
    const double y = static_cast<double>(out.px(y0 + half)) - metrics.height() / 2;
    // The line box's top left is cut to whole pixels; the baseline sits one
    // whole-pixel ascent below it.
    const int baseline = static_cast<int>(std::trunc(y)) + QFontMetrics(painter.font()).ascent();
    painter.setPen(digitColour(state.kinds[slot]));
    painter.drawText(QPoint(static_cast<int>(std::trunc(x)), baseline), digit);
}

// Must run after the cells, because the lines lie partly inside the cell squares and a later
// background would cover them. Thick lines come last so that they stay unbroken where thin ones
// cross them.
void paintLines(DevicePainter& out) {
    // Multiples 3 and 6 are left out because box borders lie there: k = 3 would start at unit 122,
    // inside the thick line over 121..123.
    constexpr int kThinLines[] = {1, 2, 4, 5, 7, 8};
    for (const int k : kThinLines) {
        const double p = kCellUnits * k + kCellAreaOrigin;
        out.fillUnits(p, kCellAreaOrigin, kThinLineUnits, kCellAreaUnits, colours::kThinLine);
        out.fillUnits(kCellAreaOrigin, p, kCellAreaUnits, kThinLineUnits, colours::kThinLine);
    }
    constexpr int kThickLineCount = 4;
    for (int k = 0; k < kThickLineCount; ++k) {
        // The four starts are 1, 121, 241 and 361. The last line covers 361..363, which is where a
        // length of 363 from unit 1 ends as well, so the frame closes at the corner.
        const double p = kBoxUnits * k + kThickLineStart;
        out.fillUnits(p, kThickLineStart, kThickLineUnits, kThickLineLength, colours::kThickLine);
        out.fillUnits(kThickLineStart, p, kThickLineLength, kThickLineUnits, colours::kThickLine);
    }
}

}  // namespace

QImage boardImage(double displayScale) {
    // A display scale of 1.5 gives 364 * 1.5 = 546 pixels a side.
    const auto side = static_cast<int>(std::lround(kCanvasUnits * displayScale));
    QImage image(side, side, QImage::Format_RGB32);
    // Qt stores an image's resolution in dots per metre: at scale 1.0 this is 96 / 0.0254 =
    // 3779.5, rounded to 3780. deviceFont reads it back as logicalDpiY.
    const auto dotsPerMeter =
        static_cast<int>(std::lround(kBaseDpi * displayScale / kInchesPerMeter));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A new QImage has uninitialised pixels, so it has to be filled before it can be shown.
    image.fill(colours::kCanvas);
    return image;
}

QColor cellBackground(const game::GameState& state, std::int64_t cell) {
    const auto slot = static_cast<std::size_t>(cell);
    const bool loaded = state.puzzleLoaded != 0;
    // Without a loaded puzzle the selected cell gets no highlight, and neither do its peers below.
    if (loaded && cell == state.selectedCell) return colours::kSelectedCell;
    if (state.wrongMarks[slot] != 0) return colours::kWrongCell;
    if (state.kinds[slot] == game::kGiven) return colours::kGivenCell;
    if (loaded && sharesUnit(rowColumnOf(cell), rowColumnOf(state.selectedCell))) {
        return colours::kPeerCell;
    }
    return colours::kPlainCell;
}

// Any kind other than given or revealed gets the player's colour. A wrong mark changes the
// background, not the digit.
QColor digitColour(std::int64_t kind) {
    if (kind == game::kGiven) return colours::kGivenDigit;
    if (kind == game::kRevealed) return colours::kRevealedDigit;
    return colours::kPlayerDigit;
}

std::optional<double> drawBoard(QImage& image, const game::GameState& state,
                                const QFont& digitFont) {
    QPainter painter;
    if (image.isNull() || !painter.begin(&image)) return std::nullopt;
    // The scale comes from the width alone, so the picture fits when the image is square, as
    // boardImage makes it.
    const double uiScale = uiScaleFor(image.width());
    DevicePainter out(painter, uiScale);
    out.fill(0, 0, image.width(), image.height(), colours::kCanvas);
    // Set after begin, which resets the painter's settings, and once for the whole board, since
    // paintCell does not change the font.
    painter.setFont(deviceFont(digitFont, image));
    painter.setBackgroundMode(Qt::TransparentMode);
    for (std::int64_t cell = game::kFirstCell; cell <= game::kLastCell; ++cell) {
        paintCell(out, painter, state, cell);
    }
    paintLines(out);
    // Ends painting before the caller gets the result, so that the image is no longer in use by a
    // painter.
    painter.end();
    return uiScale;
}

}  // namespace board
