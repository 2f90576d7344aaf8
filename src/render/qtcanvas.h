// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <optional>

namespace morvent {

// The canvas of the working bitmap: a QPainter on a QImage. The image is drawn at
// 96 dots per inch, the desktop's resolution, whatever resolution a loaded
// wallpaper file carried: the canvas sets the image's resolution to that, so that
// a point size gives the same pixels everywhere. Text is antialiased; shapes are
// rasterised on whole pixels, so that their edges fall where the layout expects,
// and clipped to the picture before they are walked, whatever their coordinates.
// Fonts need a QGuiApplication.
class QtCanvas : public Canvas {
public:
    explicit QtCanvas(QImage& image);
    ~QtCanvas() override;
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    void selectFont(const TFontSetting& font) override;
    TextSize textExtent(std::string_view text) override;
    void textOut(int x, int y, std::string_view text, Color color) override;
    void setPen(Color color, int width) override;
    void setBrush(std::optional<Color> color) override;
    void rectangle(int left, int top, int right, int bottom) override;
    void ellipse(int left, int top, int right, int bottom) override;
    void line(int x1, int y1, int x2, int y2) override;

    // The font a TFontSetting stands for, as this canvas draws and measures it.
    static QFont FontOf(const TFontSetting& font);

private:
    // Fills the part of the rectangle that lies in the picture.
    void fill(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height, const QBrush& brush);

    QPainter m_painter;
    std::int64_t m_width = 0;
    std::int64_t m_height = 0;
    std::optional<TFontSetting> m_fontSetting;
    QFont m_font;
    std::optional<QFontMetrics> m_metrics;
    QPen m_pen;
    QBrush m_brush;
};

} // namespace morvent
