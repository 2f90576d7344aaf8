// SPDX-License-Identifier: GPL-3.0-or-later
// bench_wallpaper_floor make-inputs FOLDER
//     writes the benchmark's wallpapers: a 3840x2160 JPEG, a 1280x720 PNG and a
//     64x64 BMP, drawn from gradients, and camera-sized JPEGs with the detail of
//     a photo: photo24.jpg (6000x4000) and photo45.jpg (8256x5504).
// bench_wallpaper_floor WALLPAPER WIDTH HEIGHT OUT.bmp
//     the least any unattended run must do: decode the wallpaper, put it on a
//     screen-sized picture and write that as a bitmap.
#include "wallpaper/baseimage.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

QImage Gradient(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = qRgb(x * 255 / w, y * 255 / h, (x + y) * 255 / (w + h));
    }
    return image;
}

// Soft waves for the sky, fine stripes and sharp edges for leaves and
// buildings: what makes resampling show.
QImage Photo(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double fy = double(y) / h;
        for (int x = 0; x < w; ++x) {
            const double fx = double(x) / w;
            const int red = int(127.5 + 127.5 * std::sin(40 * fx + 13 * fy * fy));
            const int green = int(127.5 + 127.5 * std::sin(0.9 * x + 3 * fy) * fy);
            const int blue = (x / 37 + y / 53) % 2 ? 200 : 40;
            line[x] = qRgb(red, green, blue);
        }
    }
    return image;
}

int MakeInputs(const std::string& folder)
{
    const QString base = QString::fromStdString(folder);
    const bool ok = Gradient(3840, 2160).save(base + "/wallpaper.jpg", "JPEG", 90) &&
                    Gradient(1280, 720).save(base + "/wallpaper.png", "PNG") &&
                    Gradient(64, 64).save(base + "/tile.bmp", "BMP") &&
                    Photo(6000, 4000).save(base + "/photo24.jpg", "JPEG", 90) &&
                    Photo(8256, 5504).save(base + "/photo45.jpg", "JPEG", 90);
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "make-inputs")
        return MakeInputs(argv[2]);
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s WALLPAPER WIDTH HEIGHT OUT.bmp | make-inputs FOLDER\n", argv[0]);
        return 2;
    }
    const QImage wallpaper = morvent::WallpaperReader(argv[1]).read();
    QImage screen(std::atoi(argv[2]), std::atoi(argv[3]), QImage::Format_RGB32);
    screen.fill(Qt::black);
    QPainter painter(&screen);
    painter.drawImage(0, 0, wallpaper);
    painter.end();
    morvent::WriteBitmapFile(screen, argv[4]);
    return 0;
}
