#include "settings/catalogue.h"

#include <array>

namespace morvent {
namespace {

constexpr Color kRed = 0x0000FF;
constexpr Color kBlue = 0xFF0000;
constexpr Color kGray = 0x808080;
constexpr Color kLime = 0x00FF00;
constexpr Color kAqua = 0xFFFF00;
constexpr Color kFuchsia = 0xFF00FF;
constexpr Color kBlack = 0x000000;

std::string Number(int value)
{
    return std::to_string(value);
}

// Keys of older versions, taken over by the migration and then removed.
constexpr std::string_view kOldStyleKey = "CalenderStyle";
constexpr std::string_view kOldTypeKey = "CalenderType";

// The per-font copies of the common font that the migration makes.
constexpr std::array<std::string_view, 3> kFontCopies{"Font0", "Font1", "Font2"};

} // namespace

const std::vector<FirstRunValue>& FirstRunValues()
{
    static const std::vector<FirstRunValue> values{
        {"CalendarType", Number(4)},
        {"FontName", "Arial"},
        {"FontSize", Number(18)},
        {"FontStyleItalic", Number(1)},
        {"FontStyleBold", Number(1)},
        {"CharStep", Number(30)},
        {"PositionX", Number(0)},
        {"PositionY", Number(0)},
        {"SundayColor", ColorToText(kRed)},
        {"SaturdayColor", ColorToText(kBlue)},
        {"WeekdayColor", ColorToText(kGray)},
        {"TodayColor", ColorToText(kLime)},
        {"YearMonthColor", ColorToText(kAqua)},
        {"HolidayColor", ColorToText(kFuchsia)},
        {"ShadowColor", ColorToText(kBlack)},
        {"Shadow", Number(1)},
        {"YearDraw", Number(0)},
        {"MonthDraw", Number(0)},
        {"DayDraw", Number(0)},
        {"TilePattern", Number(0)},
        {"TodayDrawMethod", Number(1)},
        {"SmallDayName", Number(0)},
        // The fixed-date national holidays of Japan, the equinox days at their
        // usual dates.
        {"Holiday1", "1 15"},
        {"Holiday2", "11"},
        {"Holiday3", "20"},
        {"Holiday4", "29"},
        {"Holiday5", "3 5"},
        {"Holiday6", ""},
        {"Holiday7", "20"},
        {"Holiday8", ""},
        {"Holiday9", "15 23"},
        {"Holiday10", "10"},
        {"Holiday11", "3 23"},
        {"Holiday12", "23"},
    };
    return values;
}

MessageRequest AcknowledgementMessage()
{
    return MessageRequest{
        "謝辭",
        "謝謝您抓下此軟體。\n"
        "從現在開始將初期狀態設定於REGISTORY上。\n"
        "請永遠愛護它，並請多多指教。 Morvent 開發團隊",
        MessageIcon::Information,
        MessageButtons::Ok,
    };
}

void InitialiseSettings(SettingsStore& store, Prompts& prompts)
{
    // A missing or negative "CharStep" marks a new (or reset) store.
    if (ReadInteger(store, "CharStep", -1) < 0) {
        prompts.showMessage(AcknowledgementMessage());
        for (const auto& value : FirstRunValues())
            WriteSetting(store, value.key, value.text);
    }

    // Bring values of older versions up to date. Each step writes only what is
    // missing, so a store that is up to date is left alone.
    if (const int style = ReadInteger(store, kOldStyleKey, -1); style != -1)
        WriteInteger(store, "CalendarStyle", style);
    if (const int type = ReadInteger(store, kOldTypeKey, -1); type != -1)
        WriteInteger(store, "CalendarType", type);
    if (ReadInteger(store, "CharStep2", -1) < 0)
        WriteInteger(store, "CharStep2", ReadInteger(store, "CharStep", 0));
    if (ReadInteger(store, "VersionInfo", 0) < kSettingsVersion)
        WriteInteger(store, "VersionInfo", kSettingsVersion);
    if (ReadText(store, "StartupFileName", "").empty())
        WriteSetting(store, "StartupFileName", kDefaultStartupFileName);
    // A stored 100 counts as missing.
    if (ReadInteger(store, "SlashLean", 100) == 100)
        WriteInteger(store, "SlashLean", 6);
    if (ReadInteger(store, "SameFont", -1) < 0) {
        WriteInteger(store, "SameFont", 1);
        const TFontSetting common = ReadFontSetting(store, "Font");
        for (const auto prefix : kFontCopies)
            WriteFontSetting(store, prefix, common);
    }

    store.removeValue(kOldStyleKey);
    store.removeValue(kOldTypeKey);
}

} // namespace morvent
