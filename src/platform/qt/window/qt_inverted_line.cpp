#include "platform/qt/window/qt_inverted_line.h"

#include <QPainter>
#include <QRect>
#include <QRgb>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

// Wider pens are rare (a face's second hand is one pixel by default) and
// their pixels many: the painter draws them.
constexpr int kWidestPen = 8;
// A clock meets 60 runs a face size; a few sizes' worth is kept.
constexpr std::size_t kMostLines = 512;

constexpr QRgb kScratch = 0xff000000;
constexpr QRgb kInverted = 0xffffffff;

using Offset = InvertedLines::Offset;
using Line = InvertedLines::Line;

// Where a line's pixels may lie, relative to its start: its run's box and
// the reach of the pen and its caps beyond it.
QRect RoomOf(QPoint run, const QPen& pen) {
    const int reach = pen.width() / 2 + 2;
    return QRect(QPoint(0, 0), run).normalized().adjusted(-reach, -reach, reach, reach);
}

std::uint64_t KeyOf(QPoint run, const QPen& pen) {
    return (static_cast<std::uint64_t>(static_cast<std::uint16_t>(run.x())) << 32) |
           (static_cast<std::uint64_t>(static_cast<std::uint16_t>(run.y())) << 16) |
           static_cast<std::uint64_t>(pen.width());
}

Line Find(QPoint run, const QPen& pen) {
    const QRect room = RoomOf(run, pen);
    QImage scratch(room.size(), QImage::Format_RGB32);
    scratch.fill(kScratch);
    const QPoint start = -room.topLeft();
    {
        QPainter painter(&scratch);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(pen);
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        painter.drawLine(start, start + run);
    }
    // A pixel on the scratch's edge may stand for more beyond it.
    const QRect inner = scratch.rect().adjusted(1, 1, -1, -1);
    Line line;
    for (int y = 0; y < scratch.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x) {
            if (row[x] == kScratch) continue;
            if (row[x] != kInverted || !inner.contains(x, y)) return {};
            line.pixels.push_back({static_cast<std::int16_t>(x - start.x()), static_cast<std::int16_t>(y - start.y())});
        }
    }
    line.usable = true;
    return line;
}

bool Handled(QPoint run, const QPen& pen) {
    constexpr int kLongest = std::numeric_limits<std::int16_t>::max() / 2;
    // The surface's pens all have round caps, so the caps are no part of a line's key.
    return pen.style() == Qt::SolidLine && pen.capStyle() == Qt::RoundCap && pen.width() <= kWidestPen &&
           std::abs(run.x()) <= kLongest && std::abs(run.y()) <= kLongest;
}

}  // namespace

bool InvertedLines::Invert(QImage& image, QPoint from, QPoint to, const QPen& pen) {
    const QPoint run = to - from;
    if (image.format() != QImage::Format_RGB32 || !Handled(run, pen)) return false;
    if (!image.rect().contains(RoomOf(run, pen).translated(from))) return false;
    const std::uint64_t key = KeyOf(run, pen);
    auto found = lines_.find(key);
    if (found == lines_.end()) {
        if (lines_.size() >= kMostLines) lines_.clear();
        found = lines_.emplace(key, Find(run, pen)).first;
    }
    const Line& line = found->second;
    if (!line.usable) return false;
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const Offset& offset : line.pixels) {
        QRgb* const row = reinterpret_cast<QRgb*>(bits + (from.y() + offset.y) * stride);
        row[from.x() + offset.x] ^= kScratch ^ kInverted;
    }
    return true;
}
