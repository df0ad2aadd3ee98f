/*
 * Lists the fields in which two settings records differ, each value turned to text first. The
 * table's targets are addresses inside the global Settings, so each becomes an offset that is
 * applied to either record. A field missing from the table is not compared.
 */
#include "support/settings_differences.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "config/settings_fields.h"

namespace {
// The field's value in record, as text; the table's targets point into Settings.
std::string ValueIn(const SettingField& field, const SettingsRecord& record) {
    const auto at = [&](const void* inSettings) {
        const auto offset = static_cast<const char*>(inSettings) - reinterpret_cast<const char*>(&Settings);
        return reinterpret_cast<const char*>(&record) + offset;
    };
    return std::visit(
        [&](const auto& place) -> std::string {
            using Place = std::decay_t<decltype(place)>;
            if constexpr (std::is_same_v<Place, TextField>) {
                const char* text = at(place.text);
                // strnlen stops at the field's size, so text that fills its array without a
                // terminator is not read past the end.
                return "\"" + std::string(text, strnlen(text, place.size)) + "\"";
            } else {
                std::remove_pointer_t<Place> value;
                std::memcpy(&value, at(place), sizeof value);
                // Widened to 64 bits so that one-byte fields print as numbers too.
                return std::to_string(static_cast<std::int64_t>(value));
            }
        },
        field.target);
}
}  // namespace

std::vector<std::string> SettingsDifferences(const SettingsRecord& expected, const SettingsRecord& actual) {
    std::vector<std::string> differences;
    for (const SettingField& field : SettingFields()) {
        const std::string want = ValueIn(field, expected), got = ValueIn(field, actual);
        if (want != got) differences.push_back(field.section + "/" + field.key + ": expected " + want + ", got " + got);
    }
    return differences;
}
