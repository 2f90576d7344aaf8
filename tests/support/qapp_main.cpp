#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");

    // Build machines and CI jobs often have no runtime folder; Qt would warn and
    // fall back to a shared one. The process gets a private folder instead.
    std::string runtime;
    if (const char* set = std::getenv("XDG_RUNTIME_DIR"); !set || !*set) {
        std::string pattern = (std::filesystem::temp_directory_path() / "morvent-test-runtime.XXXXXX").string();
        if (::mkdtemp(pattern.data())) {
            runtime = pattern;
            ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        }
    }

    int result;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    if (!runtime.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(runtime, ignored);
    }
    return result;
}
