// Inverted lines drawn without a painter: the second hand, inverted in and
// out again every second, was the one painter left in an ordinary tick, and
// its start ran cold each time.
//
// Inverting a pixel does not depend on what lies below it and undoes itself,
// so the pixels Qt's drawing of a line changes on a scratch image are the
// pixels it changes anywhere else the line lies whole: they are found once a
// line (its run and pen width) and inverted directly from then on.
#pragma once

#include <QImage>
#include <QPen>
#include <QPoint>
#include <cstdint>
#include <unordered_map>
#include <vector>

// The lines found so far; the clock window keeps one for its surfaces.
class InvertedLines {
public:
    // Inverts the pixels a painter without antialiasing, with
    // RasterOp_NotDestination and this pen, changes when it draws the line
    // from `from` to `to` on an RGB32 image. Returns false, having drawn
    // nothing, where the line does not lie whole inside the image or the pen
    // is not one this handles (solid, round caps, a few pixels wide): a
    // painter must draw it, clipping it as Qt does.
    bool Invert(QImage& image, QPoint from, QPoint to, const QPen& pen);

    struct Offset {
        std::int16_t x;
        std::int16_t y;
    };
    // The pixels one line inverts, relative to its start; not usable when the
    // painter did more than invert whole pixels well inside the line's room.
    struct Line {
        bool usable = false;
        std::vector<Offset> pixels;
    };

private:
    std::unordered_map<std::uint64_t, Line> lines_;
};
