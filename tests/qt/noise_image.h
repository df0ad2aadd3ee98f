// An image of random opaque colours, the same on every run: a background on
// which a pixel drawn once too often, or not at all, shows.
#pragma once

#include <QImage>
#include <random>

inline QImage Noise(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    std::mt19937 random(7);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, 0xff000000u | (random() & 0xffffffu));
    return image;
}
