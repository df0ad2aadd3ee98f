// Arbitrary bytes as the settings file, through start-up's read, LoadSettings,
// SaveSettings and a second LoadSettings. The second load must give what the
// first gave, apart from what writing a value cannot keep: CR, LF and NUL are
// written as blanks, and a text written without quotes loses the blanks at
// its ends and one pair of enclosing quotes when read again (as an era
// initial ending in a blank does). A file that cannot be read is never
// written. Any other difference, a crash or a sanitizer report is a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdlib.h>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "config/settings_fields.h"
#include "config/settings_file.h"
#include "platform/profile/profile.h"
#include "platform/profile/profile_encoding.h"
#include "support/file_bytes.h"
#include "support/scripted_platform.h"

namespace {
using FieldValue = std::variant<std::int64_t, std::string>;

std::vector<FieldValue> Snapshot() {
    std::vector<FieldValue> values;
    for (const SettingField& field : SettingFields()) {
        values.push_back(std::visit(
            [](const auto& target) -> FieldValue {
                if constexpr (std::is_same_v<std::decay_t<decltype(target)>, TextField>)
                    return std::string(target.text);
                else
                    return static_cast<std::int64_t>(*target);
            },
            field.target));
    }
    return values;
}

// What a load after saving value gives.
FieldValue AfterSaving(const SettingField& field, FieldValue value) {
    auto* text = std::get_if<std::string>(&value);
    if (text == nullptr) return value;
    for (char& c : *text)
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    if (field.kind == FieldKind::Text) {
        std::string reread(std::get<TextField>(field.target).size, '\0');
        reread.resize(CopyProfileText(*text, reread.data(), reread.size()));
        return reread;
    }
    return value;
}

void Report(const SettingField& field, const FieldValue& want, const FieldValue& got) {
    const auto show = [](const FieldValue& v) {
        if (!std::holds_alternative<std::string>(v)) return std::to_string(std::get<std::int64_t>(v));
        std::string shown = "\"";
        for (const unsigned char c : std::get<std::string>(v)) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, c < 0x20 || c == 0x7f ? "\\x%02x" : "%c", c);
            shown += escaped;
        }
        return shown + "\"";
    };
    std::fprintf(stderr, "[%s] %s: second load gives %s, expected %s\n", field.section.c_str(), field.key,
                 show(got).c_str(), show(want).c_str());
    std::abort();
}

// The settings file lives in a folder of this process's own inside
// $XDG_CONFIG_HOME, the run's folder (run.sh): the workers of a run with
// -jobs share that one, and one's file written between another's save and
// load would read as a finding.
void UseFolderOfOwn() {
    const char* run = std::getenv("XDG_CONFIG_HOME");
    std::string folder = std::string(run != nullptr && run[0] == '/' ? run : "/tmp") + "/worker.XXXXXX";
    if (::mkdtemp(folder.data()) == nullptr) {
        std::perror("fuzz_settings_file: no settings folder");
        std::abort();
    }
    ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
}

struct Fixture {
    ScriptedPlatform platform;
    ScriptedWindow* window = nullptr;

    Fixture() {
        UseFolderOfOwn();
        platform.desktop.CreateClockWindow(
            [](Window& w, unsigned m, WPARAM wp, LPARAM lp) { return w.DefWindowProc(m, wp, lp); }, true);
        window = platform.desktop.window.get();
        // As the Qt window snaps: a colour reference's top byte is dropped.
        window->nearestColor = [](COLORREF c) { return c & 0xffffff; };
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path file = SettingsFilePath();
    WriteFileBytes(file, bytes);

    ApplyDefaultSettings();
    ReadIconDisplay();
    LoadSettings(*fixture.window);
    const std::vector<FieldValue> first = Snapshot();
    SaveSettings();
    if (!DecodeProfile(bytes) && ReadFileBytes(file) != bytes) {
        std::fprintf(stderr, "a file that could not be read was written\n");
        std::abort();
    }

    ApplyDefaultSettings();
    ReadIconDisplay();
    LoadSettings(*fixture.window);
    const std::vector<FieldValue> second = Snapshot();
    const std::vector<SettingField>& fields = SettingFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FieldValue want = AfterSaving(fields[i], first[i]);
        if (second[i] != want) Report(fields[i], want, second[i]);
    }
    return 0;
}
