// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/localefirstrun.h"

namespace morvent {

FirstRunLocale FirstRunLocaleFor(const QLocale& locale, Language language)
{
    if (locale.language() == QLocale::C)
        return {};
    // The layout starts its rows on Sunday or Monday only. A week that begins on
    // Saturday (or Friday) is drawn from Sunday, which keeps its weekend together
    // at the end of the row.
    return {language == Language::English, locale.firstDayOfWeek() == Qt::Monday};
}

FirstRunLocale SystemFirstRunLocale()
{
    return FirstRunLocaleFor(QLocale::system(), SystemLanguage());
}

} // namespace morvent
