// Every persisted field of Settings as one table: section, key, kind,
// default, and where it comes in the save order. The table's own order is the
// load order; the loader and the saver both walk it.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "config/settings.h"

enum class FieldKind {
    Int,           // decimal, stored as read
    Flag,          // forced to 0/1 on load and on save
    NegMagnitude,  // stored as -|v| on load, written as it stands
    Colour,        // stored as read, written "0x%06x"
    BackColour,    // a Colour snapped to the display on load and written back at once
    Flag8,         // an 8-bit 0/1 field of a font record
    Text,          // written as it stands
    QuotedText,    // written in double quotes, so blanks at its ends survive
};

struct TextField {
    char* text;
    std::size_t size;
};

using FieldTarget = std::variant<std::int32_t*, COLORREF*, std::uint8_t*, TextField>;

// The sections in the order SaveSettings writes them; Window is written in
// two parts, the rectangle first and fRoundWindow after Format.
enum class SaveBlock { WindowRect, Timers, Alarms, Signal, Font, Color, Hand, Dial, Format, WindowShape, Date };

struct SavePlace {
    SaveBlock block;
    int slot;  // timer or alarm index, 0 elsewhere
    int item;  // place within the section
    auto operator<=>(const SavePlace&) const = default;
};

struct SettingField {
    std::string section;
    const char* key;
    FieldKind kind;
    FieldTarget target;  // into the global Settings
    std::int32_t defaultNumber;
    const char* defaultText;  // as the reader receives it: blanks and quotes still in
    bool loaded;              // false only for nIconDisplay, read at start-up alone
    SavePlace save;
};

// In load order.
const std::vector<SettingField>& SettingFields();
// The same fields in save order.
const std::vector<const SettingField*>& SettingFieldsInSaveOrder();
