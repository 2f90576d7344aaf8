// bench_wallpaper_floor make-inputs FOLDER
//     writes the benchmark's wallpapers: a 3840x2160 JPEG, a 1280x720 PNG and a
//     64x64 BMP, drawn from gradients.
// bench_wallpaper_floor WALLPAPER WIDTH HEIGHT OUT.bmp
//     the least any unattended run must do: decode the wallpaper, put it on a
//     screen-sized picture and write that as a bitmap.
#include "wallpaper/baseimage.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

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

int MakeInputs(const std::string& folder)
{
    const QString base = QString::fromStdString(folder);
    const bool ok = Gradient(3840, 2160).save(base + "/wallpaper.jpg", "JPEG", 90) &&
                    Gradient(1280, 720).save(base + "/wallpaper.png", "PNG") &&
                    Gradient(64, 64).save(base + "/tile.bmp", "BMP");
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
    const QImage wallpaper = morvent::LoadWallpaper(argv[1]);
    QImage screen(std::atoi(argv[2]), std::atoi(argv[3]), QImage::Format_RGB32);
    screen.fill(Qt::black);
    QPainter painter(&screen);
    painter.drawImage(0, 0, wallpaper);
    painter.end();
    morvent::WriteBitmapFile(screen, argv[4]);
    return 0;
}
