/*
 * Copies the chosen fields between the global Settings and a private record of the same type. Take
 * and Restore walk the settings table through the same filter and differ only in direction; the
 * settings file is not touched.
 */
#include "config/settings_snapshot.h"

#include <cstring>
#include <string_view>
#include <type_traits>

#include "config/settings_fields.h"

namespace {
struct FieldBytes {
    std::size_t offset;  // within SettingsRecord
    std::size_t size;
};

// Turns a row's address into an offset from the start of Settings, which is equally valid in
// taken_ because both are SettingsRecord.
FieldBytes BytesOf(const SettingField& field) {
    return std::visit(
        [](const auto& place) {
            const char* base = reinterpret_cast<const char*>(&Settings);
            if constexpr (std::is_same_v<std::decay_t<decltype(place)>, TextField>)
                return FieldBytes{static_cast<std::size_t>(place.text - base), place.size};
            else
                return FieldBytes{static_cast<std::size_t>(reinterpret_cast<const char*>(place) - base),
                                  sizeof *place};
        },
        field.target);
}

bool Chosen(const SettingField& field, const std::vector<SettingsChoice>& choice) {
    for (const SettingsChoice& c : choice)
        if (field.section == c.section && (c.key == nullptr || std::string_view(field.key) == c.key)) return true;
    return false;
}

template <typename Copy>
void ForEachChosen(const std::vector<SettingsChoice>& choice, Copy copy) {
    for (const SettingField& field : SettingFields())
        if (Chosen(field, choice)) copy(BytesOf(field));
}
}  // namespace

void SettingsSnapshot::Take() {
    const char* from = reinterpret_cast<const char*>(&Settings);
    char* to = reinterpret_cast<char*>(&taken_);
    ForEachChosen(choice_, [&](FieldBytes b) { std::memcpy(to + b.offset, from + b.offset, b.size); });
}

// Needs an earlier Take; without one it would write the fresh record's initial values into
// Settings.
void SettingsSnapshot::Restore() const {
    const char* from = reinterpret_cast<const char*>(&taken_);
    char* to = reinterpret_cast<char*>(&Settings);
    ForEachChosen(choice_, [&](FieldBytes b) { std::memcpy(to + b.offset, from + b.offset, b.size); });
}
