#pragma once

namespace morvent {

// Installs Qt's own Traditional Chinese texts (the standard buttons of message
// boxes, the font and colour dialogs) whatever the locale: every window of the
// program speaks that language. Needs a QCoreApplication. False when Debian's
// Qt translations are not installed; Qt's texts then stay English.
bool InstallQtChinese();

} // namespace morvent
