#pragma once

// Marks a text of the layers without Qt for translation: the text stays as
// written here, and the prompts translate it where it is shown. The same
// definition as Qt's, so that both may be seen in one unit.
#define QT_TRANSLATE_NOOP(scope, x) x
