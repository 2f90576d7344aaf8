// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Marks a text of the layers without Qt for translation: the text stays as
// written here, and the prompts translate it where it is shown. The same
// definition as Qt's, so that both may be seen in one unit.
#define QT_TRANSLATE_NOOP(scope, x) x

namespace morvent {

// text with %1 ... %9 replaced by arguments, in one pass: a value holding "%2"
// stays as it is.
inline std::string WithArguments(const std::string& text, const std::vector<std::string>& arguments)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '%' && next >= '1' && next <= '9' && std::size_t(next - '1') < arguments.size()) {
            result += arguments[std::size_t(next - '1')];
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

// An error whose message a person reads: a text marked for translation (context
// "Messages") with its values apart. what() is the message as written, the
// values in place; the prompts show it translated. Made from a plain string it
// is shown as it is.
class TranslatableError : public std::runtime_error {
public:
    explicit TranslatableError(const std::string& message) : std::runtime_error(message) {}
    explicit TranslatableError(const char* message) : std::runtime_error(message) {}
    TranslatableError(std::string text, std::vector<std::string> arguments)
        : std::runtime_error(WithArguments(text, arguments)), m_text(std::move(text)), m_arguments(std::move(arguments))
    {
    }

    // The marked text with %1, %2, ...; empty for a plain message.
    const std::string& text() const { return m_text; }
    const std::vector<std::string>& arguments() const { return m_arguments; }

    // This error with a sentence of its own on a line below, both translated
    // where shown.
    TranslatableError withNote(const char* note) const
    {
        if (m_text.empty())
            return TranslatableError(std::string(what()) + "\n" + note);
        return TranslatableError(m_text + "\n" + note, m_arguments);
    }

private:
    std::string m_text;
    std::vector<std::string> m_arguments;
};

} // namespace morvent
