/*
 * Turns a date into one line of text as the settings ask and draws it in the date band. Three
 * parts are formatted in the configured order, each into its own 8-byte field, the two separators
 * are copied into fields of the same size, and the five are joined in sequence. Bounding the
 * fields first is what lets the join fit its buffer.
 */
#include "face/date_line.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "config/settings.h"
#include "face/layout.h"

namespace {

constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kWeekdays3[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kWeekdays2[7] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};

using Field = char[8];

// At most 7 bytes, cut back to the start of a UTF-8 character when it would split one.
void CopyField(Field& field, std::string_view source) {
    std::size_t n = source.size();
    if (n > sizeof(Field) - 1) {
        // For four 3-byte characters n starts at 7, inside the third one; stepping back to its
        // lead byte at 6 keeps two whole characters.
        n = sizeof(Field) - 1;
        while (n > 0 && (static_cast<unsigned char>(source[n]) & 0xc0) == 0x80) --n;
    }
    std::memcpy(field, source.data(), n);
    field[n] = '\0';
}

// The bound stops the read at the end of the field when no NUL is found in it.
std::string_view TextOf(const Field& field) { return {field, strnlen(field, sizeof(Field))}; }

template <std::size_t N>
const char* NameOf(const char* const (&names)[N], int index) {
    // An index outside the table, negative ones included, gives an empty name instead of a read
    // past its end.
    return index >= 0 && static_cast<std::size_t>(index) < N ? names[index] : "";
}

// An unknown form shows the part in its first form.
void FormatPart(Field& field, int part, const std::tm& t) {
    // Text is formatted at full length here and cut to a field at the end, so an overlong year
    // loses its last digits.
    char text[64] = "";
    const SettingsRecord& s = Settings;
    switch (part) {
        case kYear:
            if (s.nDateFormatYear == 1) {
                // 64-bit sum: any constant from the file prints, and nothing overflows.
                std::string_view initial = TextOf(s.szDateYearInitialLetter);
                // tm_year counts from 1900: 2024 is 124, which leaves 24, and a difference of -18
                // makes it 6, printed without padding.
                long long year = static_cast<long long>(t.tm_year % 100) + s.nDateYearDiff;
                std::snprintf(text, sizeof text, "%.*s%lld", static_cast<int>(initial.size()), initial.data(),
                              year);
            } else {
                std::snprintf(text, sizeof text, "%02d", t.tm_year % 100);
            }
            break;
        case kMonth:
            if (s.nDateFormatMonth == 1) {
                std::snprintf(text, sizeof text, "%d", t.tm_mon + 1);
            } else if (s.nDateFormatMonth == 2) {
                std::snprintf(text, sizeof text, "%s", NameOf(kMonths, t.tm_mon));
            } else {
                std::snprintf(text, sizeof text, "%02d", t.tm_mon + 1);
            }
            break;
        case kDay:
            std::snprintf(text, sizeof text, s.nDateFormatDay == 1 ? "%d" : "%02d", t.tm_mday);
            break;
        case kWeek:
            std::snprintf(text, sizeof text, "%s",
                          NameOf(s.nDateFormatWeek == 1 ? kWeekdays2 : kWeekdays3, t.tm_wday));
            break;
        default:  // nothing, and any order value outside the list
            break;
    }
    CopyField(field, text);
}

}  // namespace

void FormatDate(char (&text)[256], const std::tm& time) {
    Field first, second, third, sep12, sep23;
    // The three orders are read independently, so a part may appear twice, and an empty part still
    // leaves the separators beside it in the line.
    FormatPart(first, Settings.nDateOrder1, time);
    FormatPart(second, Settings.nDateOrder2, time);
    FormatPart(third, Settings.nDateOrder3, time);
    CopyField(sep12, TextOf(Settings.szDateSeparater12));
    CopyField(sep23, TextOf(Settings.szDateSeparater23));
    // Five fields of at most 7 bytes each always fit the line.
    std::snprintf(text, sizeof text, "%s%s%s%s%s", first, sep12, second, sep23, third);
}

void DrawDateLine(Surface& surface, const std::tm& time) {
    char text[256];
    FormatDate(text, time);
    DrawBandText(surface, text, DateBand());
}
