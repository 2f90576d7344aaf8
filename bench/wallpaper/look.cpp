// SPDX-License-Identifier: GPL-3.0-or-later
// bench_wallpaper_look PICTURE WIDTH HEIGHT
//     how far the stretched base image, decoded at the size shown, is from the
//     whole picture decoded and stretched smoothly by QPainter (the drawing of
//     earlier versions): the largest difference of a colour channel and the mean
//     over all channels (0 to 255). Then how far each of the two is from the
//     whole picture averaged over the screen's pixels (QImage's smooth scaling),
//     which tells resampling that loses detail from detail that aliases.
#include "wallpaper/baseimage.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

void Difference(const char* what, const QImage& one, const QImage& other)
{
    int largest = 0;
    double sum = 0;
    for (int y = 0; y < one.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(one.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(other.constScanLine(y));
        for (int x = 0; x < one.width(); ++x) {
            for (const int d : {qRed(a[x]) - qRed(b[x]), qGreen(a[x]) - qGreen(b[x]), qBlue(a[x]) - qBlue(b[x])}) {
                largest = std::max(largest, std::abs(d));
                sum += std::abs(d);
            }
        }
    }
    std::printf("%s: largest %d, mean %.2f\n", what, largest, sum / (3.0 * one.width() * one.height()));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PICTURE WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QSize screen(std::atoi(argv[2]), std::atoi(argv[3]));

    morvent::TWallpaperState state;
    state.UserWallpaperPath = argv[1];
    state.arrangement = morvent::Arrangement::Stretched;
    state.ScreenWidth = screen.width();
    state.ScreenHeight = screen.height();
    const QImage shown = morvent::ComposeBaseImage(state, 0, morvent::Rgb(0, 0, 0));

    QImageReader::setAllocationLimit(0);
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    reader.setAutoTransform(true);
    const QImage whole = reader.read();
    QImage stretched(screen, QImage::Format_RGB32);
    QPainter painter(&stretched);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(), screen), whole);
    painter.end();

    const QImage averaged =
        whole.scaled(screen, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    Difference("decoded at the size shown against QPainter's stretch", shown, stretched);
    Difference("decoded at the size shown against the average", shown, averaged);
    Difference("QPainter's stretch against the average", stretched, averaged);
    return 0;
}
