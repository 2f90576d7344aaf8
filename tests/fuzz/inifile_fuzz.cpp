// SPDX-License-Identifier: GPL-3.0-or-later
// The INI codec on any bytes. A file comes back byte for byte when nothing is
// changed; a value set is read back and every other value of the file stays as it
// was; and any text survives being written as a value and read again.
#include "fuzzsupport.h"

#include "base/inifile.h"

#include <string>

namespace {

using namespace morvent;

constexpr const char* kSections[] = {"", "desktop", "Colors"};
constexpr const char* kKeys[] = {"Wallpaper", "wallpaper", "CharStep", "Width"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzz::AsText(data, size);
    const IniFile original(bytes);
    FUZZ_CHECK(original.contents() == bytes);

    // The first line of the input is also a text to store.
    const std::string text(fuzz::Lines(bytes, 2).front());
    FUZZ_CHECK(DecodeIniValue(EncodeIniValue(text)) == text);
    FUZZ_CHECK(IniFile("A=" + EncodeIniValue(text) + "\n").find("", "A")->text == text);

    for (const char* section : kSections) {
        IniFile changed = original;
        changed.set(section, "Wallpaper", text);
        const IniFile reread(changed.contents());
        FUZZ_CHECK(reread.find(section, "WALLPAPER")->text == text);
        FUZZ_CHECK(reread.firstBadLine() == 0 || original.firstBadLine() != 0);
        FUZZ_CHECK(!IniFile(reread).set(section, "Wallpaper", text));
        for (const char* other : kSections) {
            for (const char* key : kKeys) {
                if (std::string_view(other) == section && std::string_view(key) != "CharStep" &&
                    std::string_view(key) != "Width")
                    continue;
                const auto before = original.find(other, key);
                const auto after = reread.find(other, key);
                FUZZ_CHECK(before.has_value() == after.has_value());
                FUZZ_CHECK(!before || before->text == after->text);
            }
        }
        changed.remove(section, "Wallpaper");
        FUZZ_CHECK(!IniFile(changed.contents()).find(section, "wallpaper"));
    }
    return 0;
}
