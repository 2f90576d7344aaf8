#pragma once

#include "base/encodings.h"
#include "settings/fontsetting.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <string>

namespace morvent {

inline QString ToQString(const std::string& text)
{
    return QString::fromStdString(text);
}

inline QColor ToQColor(Color color)
{
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

// The font a setting names, as the sample panels show it.
inline QFont ToQFont(const TFontSetting& setting)
{
    QFont font(ToQString(setting.FaceName));
    if (setting.Size > 0)
        font.setPointSize(setting.Size);
    font.setItalic(setting.Italic);
    font.setBold(setting.Bold);
    return font;
}

} // namespace morvent
