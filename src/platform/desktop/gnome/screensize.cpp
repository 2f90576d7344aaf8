/*
 * Finds the size of the primary screen in device pixels, trying Qt's screen, then the X root
 * window, then a fixed size, each only when the source before it gave no answer.
 */
#include "platform/desktop/gnome/screensize.h"
#include "platform/desktop/x11/rootwindow.h"

#include <QGuiApplication>
#include <QScreen>

#include <cstdlib>

namespace morvent {

Rect DeviceScreenRect()
{
    // Without a GUI application object, Qt has no screens to ask.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QSize logical = screen->geometry().size();
            const qreal ratio = screen->devicePixelRatio();
            // 1280 logical pixels at a ratio of 1.5 give 1920.
            const int width = qRound(logical.width() * ratio);
            const int height = qRound(logical.height() * ratio);
            if (width > 0 && height > 0)
                return {0, 0, width, height};
        }
    }
    if (const char* display = std::getenv("DISPLAY"); display && *display) {
        try {
            const QSize size = RootWindow(display).size();
            return {0, 0, size.width(), size.height()};
        } catch (const DesktopError&) {
            // No usable display: the usual size below.
        }
    }
    return {0, 0, 1920, 1080};
}

} // namespace morvent
