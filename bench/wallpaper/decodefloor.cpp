// SPDX-License-Identifier: GPL-3.0-or-later
// bench_floor_decode PICTURE OUT.bmp
//     the floor of an unattended run on a screen-sized picture: Qt decodes the
//     picture and writes it as a bitmap, and nothing else.
// bench_floor_decode PICTURE OUT.bmp WIDTH HEIGHT
//     the floor of a picture shown smaller: Qt decodes it at WIDTH by HEIGHT
//     (JPEG in libjpeg's scaled DCT) and writes that as a bitmap.
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: %s PICTURE OUT.bmp [WIDTH HEIGHT]\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QImageReader::setAllocationLimit(0);
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    if (argc == 5)
        reader.setScaledSize(QSize(std::atoi(argv[3]), std::atoi(argv[4])));
    const QImage image = reader.read();
    if (image.isNull() || !QImageWriter(QString::fromLocal8Bit(argv[2]), "bmp").write(image)) {
        std::fprintf(stderr, "%s\n", qPrintable(reader.errorString()));
        return 1;
    }
    return 0;
}
