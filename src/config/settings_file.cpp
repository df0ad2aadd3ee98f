#include "config/settings_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "config/settings.h"
#include "config/settings_fields.h"
#include "config/settings_trouble.h"
#include "platform/profile/profile.h"

namespace {
std::string ColourText(COLORREF colour) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%06x", static_cast<unsigned>(colour));
    return text;
}

// The load rule of a numeric field.
void StoreNumber(const SettingField& field, std::int32_t value) {
    switch (field.kind) {
    case FieldKind::Int:
        *std::get<std::int32_t*>(field.target) = value;
        break;
    case FieldKind::Flag:
        *std::get<std::int32_t*>(field.target) = value != 0 ? 1 : 0;
        break;
    case FieldKind::NegMagnitude:
        // -|v| without forming |INT32_MIN|, which does not fit: INT32_MIN stays.
        *std::get<std::int32_t*>(field.target) = value > 0 ? -value : value;
        break;
    case FieldKind::Colour:
    case FieldKind::BackColour:
        *std::get<COLORREF*>(field.target) = static_cast<COLORREF>(value);
        break;
    case FieldKind::Flag8:
        *std::get<std::uint8_t*>(field.target) = value != 0 ? 1 : 0;
        break;
    case FieldKind::Text:
    case FieldKind::QuotedText:
        break;
    }
}

bool IsText(const SettingField& field) { return std::holds_alternative<TextField>(field.target); }

std::string TextOf(const TextField& field) { return std::string(field.text, strnlen(field.text, field.size)); }

std::string Encode(const SettingField& field) {
    switch (field.kind) {
    case FieldKind::Int:
    case FieldKind::NegMagnitude:
        return std::to_string(*std::get<std::int32_t*>(field.target));
    case FieldKind::Flag:
        return *std::get<std::int32_t*>(field.target) != 0 ? "1" : "0";
    case FieldKind::Colour:
    case FieldKind::BackColour:
        return ColourText(*std::get<COLORREF*>(field.target));
    case FieldKind::Flag8:
        return *std::get<std::uint8_t*>(field.target) != 0 ? "1" : "0";
    case FieldKind::Text:
        return TextOf(std::get<TextField>(field.target));
    case FieldKind::QuotedText:
        return "\"" + TextOf(std::get<TextField>(field.target)) + "\"";
    }
    return {};
}

// The table's field that lives at target, or nullptr for memory outside Settings.
const SettingField* FieldAt(const void* target) {
    for (const SettingField& field : SettingFields()) {
        const bool here = std::visit(
            [target](const auto& place) {
                if constexpr (std::is_same_v<std::decay_t<decltype(place)>, TextField>)
                    return static_cast<const void*>(place.text) == target;
                else
                    return static_cast<const void*>(place) == target;
            },
            field.target);
        if (here) return &field;
    }
    return nullptr;
}

// A write that failed left fields unsaved that no later write of a few keys
// would bring back: until one works, the rectangle's writes write every
// field. The failure is told once, when it begins.
bool saveFailed = false;

std::vector<ProfileEntry> EveryEntry() {
    std::vector<ProfileEntry> entries;
    for (const SettingField* field : SettingFieldsInSaveOrder())
        entries.push_back({field->section, field->key, Encode(*field)});
    return entries;
}

// The four Window keys; every field while an earlier write's fields are unsaved.
std::vector<ProfileEntry> RectEntries() {
    if (saveFailed) return EveryEntry();
    std::vector<ProfileEntry> entries;
    for (const int* value : {&Settings.xWindowOrg, &Settings.yWindowOrg, &Settings.xWindowSize, &Settings.yWindowSize})
        if (const SettingField* field = FieldAt(value)) entries.push_back({field->section, field->key, Encode(*field)});
    return entries;
}

// Only a write of every field makes up for one that failed.
void Write(const std::vector<ProfileEntry>& entries) {
    if (WritePrivateProfileEntries(entries, kSettingsFileName)) {
        if (entries.size() == SettingFields().size()) saveFailed = false;
        return;
    }
    const int error = errno;
    if (!saveFailed)
        std::fprintf(stderr, "zentil: cannot save the settings to %s: %s\n", SettingsFilePath().c_str(),
                     std::strerror(error));
    NoteSettingsFailure(SettingsAccess::Save, SettingsFilePath(), error);
    saveFailed = true;
}

// A rectangle that keeps changing (a drag, a resize by the frame) is written
// at most once a kRectWriteMs: the first change after a quiet spell at once,
// the later ones when the timer comes. The period does not divide a second,
// so the window's every tick arrives (see Window::SetTimer).
constexpr int kRectWriteMs = 300;
bool rectTimerRunning = false;
bool rectUnwritten = false;

void SetCharSets() {
    Settings.lf.lfCharSet = 1;
    Settings.lfDial.lfCharSet = 1;
}
}  // namespace

void LoadSettings(Window& window) {
    // One read for all keys: the only write in between changes nColorBack alone.
    const ProfileReader file(kSettingsFileName);
    if (file.Error() != 0) {
        std::fprintf(stderr, "zentil: cannot read the settings from %s: %s\n", SettingsFilePath().c_str(),
                     std::strerror(file.Error()));
        NoteSettingsFailure(SettingsAccess::Read, SettingsFilePath(), file.Error());
    }
    for (const SettingField& field : SettingFields()) {
        if (!field.loaded) continue;
        if (IsText(field)) {
            const TextField& text = std::get<TextField>(field.target);
            file.String(field.section, field.key, field.defaultText, text.text, text.size);
            continue;
        }
        StoreNumber(field, file.Int(field.section, field.key, field.defaultNumber));
        if (field.kind == FieldKind::BackColour) {
            COLORREF& colour = *std::get<COLORREF*>(field.target);
            colour = window.GetNearestColor(colour);
            Write({{field.section, field.key, ColourText(colour)}});
        }
    }
    SetCharSets();
}

void ApplyDefaultSettings() {
    for (const SettingField& field : SettingFields()) {
        if (IsText(field)) {
            const TextField& text = std::get<TextField>(field.target);
            CopyProfileText(field.defaultText, text.text, text.size);
        } else {
            StoreNumber(field, field.defaultNumber);
        }
    }
    SetCharSets();
}

void SaveSettings() {
    rectUnwritten = false;
    Write(EveryEntry());
}

void SaveWindowRect(Window& window, int& x, int& y, int& cx, int& cy) {
    const Rect rect = window.GetWindowRect();
    // A position the window system does not know is made up: the stored one stays.
    if (window.KnowsPosition()) {
        x = rect.left;
        y = rect.top;
    }
    cx = rect.right - rect.left;
    cy = rect.bottom - rect.top;
    if (rectTimerRunning) {
        rectUnwritten = true;
        return;
    }
    Write(RectEntries());
    rectTimerRunning = window.SetTimer(kRectWriteTimer, kRectWriteMs);
}

void WriteDeferredWindowRect(Window& window) {
    if (rectUnwritten) {
        rectUnwritten = false;
        Write(RectEntries());
        return;
    }
    StopDeferredRectWrites(window);
}

void StopDeferredRectWrites(Window& window) {
    window.KillTimer(kRectWriteTimer);
    rectTimerRunning = false;
}

void ResetSettingsWrites() {
    ResetSettingsNotices();
    saveFailed = false;
    rectTimerRunning = false;
    rectUnwritten = false;
}

int ReadIconDisplay() {
    const SettingField& field = *FieldAt(&Settings.nIconDisplay);
    StoreNumber(field, GetPrivateProfileInt(field.section, field.key, field.defaultNumber, kSettingsFileName));
    return Settings.nIconDisplay;
}
