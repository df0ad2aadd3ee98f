/*
 * Builds the table that binds each persisted setting to its section, key, conversion kind,
 * default, save rank and address inside the global Settings. BuildFields appends the rows in load
 * order through the Table helper, and SettingFields builds that table once, on first use.
 * SettingFieldsInSaveOrder sorts pointers to the same rows by their SavePlace, so loading and
 * saving share one description of a field. The rows hold addresses and not values: whoever walks
 * the table reads or writes Settings directly.
 */
#include "config/settings_fields.h"

#include <algorithm>

namespace {
using K = FieldKind;
using B = SaveBlock;

// Collects rows and fixes what each sort of field has in common. The overloads tie the C++ type of
// the target to the row, because StoreNumber and Encode pick the variant's alternative by kind: a
// kind that disagrees with its target would make std::get throw.
class Table {
public:
    std::vector<SettingField> fields;

    // For the kinds Int, Flag and NegMagnitude, which are all stored through an int32_t pointer.
    // The default goes through the same load rule as a value from the file.
    void Number(const std::string& section, const char* key, K kind, std::int32_t* field, std::int32_t value,
                SavePlace save) {
        fields.push_back({section, key, kind, field, value, nullptr, true, save});
    }
    // The default travels as a signed number like any other and is cast back to COLORREF when
    // stored; the defaults below, at most 0xffffff, fit without loss.
    void Colour(const std::string& section, const char* key, K kind, COLORREF* field, COLORREF value,
                SavePlace save) {
        fields.push_back({section, key, kind, field, static_cast<std::int32_t>(value), nullptr, true, save});
    }
    // Takes no default, since a Flag8 field starts at 0.
    void Byte(const std::string& section, const char* key, std::uint8_t* field, SavePlace save) {
        fields.push_back({section, key, K::Flag8, field, 0, nullptr, true, save});
    }
    // The array is taken by reference so that N is its declared size. The reader gets that size as
    // its limit, and resizing an array in SettingsRecord needs no change here.
    template <std::size_t N>
    void Text(const std::string& section, const char* key, K kind, char (&field)[N], const char* value,
              SavePlace save) {
        fields.push_back({section, key, kind, TextField{field, N}, 0, value, true, save});
    }
};

// Only takes addresses in Settings and reads none of its values, so the result does not depend on
// what the record holds at that moment. Moving a row changes the load order; changing its
// SavePlace changes the order in the file.
std::vector<SettingField> BuildFields() {
    SettingsRecord& s = Settings;
    Table t;

    t.Number("Window", "xWindowOrg", K::Int, &s.xWindowOrg, -1, {B::WindowRect, 0, 0});
    t.Number("Window", "yWindowOrg", K::Int, &s.yWindowOrg, -1, {B::WindowRect, 0, 1});
    t.Number("Window", "xWindowSize", K::Int, &s.xWindowSize, 85, {B::WindowRect, 0, 2});
    t.Number("Window", "yWindowSize", K::Int, &s.yWindowSize, 120, {B::WindowRect, 0, 3});
    // An Int in spite of its prefix: a 2 in the file is kept and saved as 2, where a Flag would
    // turn it into 1.
    t.Number("Window", "fRoundWindow", K::Int, &s.fRoundWindow, 0, {B::WindowShape, 0, 0});

    // The index serves three times: as array element, as section name (Timer0 to Timer4) and as
    // save slot. The bound must not exceed the size of aTimer.
    for (int i = 0; i < 5; ++i) {
        TimerSlot& timer = s.aTimer[i];
        const std::string section = "Timer" + std::to_string(i);
        t.Number(section, "nTimerMin", K::Int, &timer.nTimerMin, 1, {B::Timers, i, 0});
        t.Text(section, "szTimerFile", K::Text, timer.szTimerFile, "Pi.wav", {B::Timers, i, 1});
        t.Text(section, "szTimerMessage", K::Text, timer.szTimerMessage, "", {B::Timers, i, 2});
    }

    for (int i = 0; i < 10; ++i) {
        AlarmSlot& alarm = s.aAlarm[i];
        const std::string section = "Alarm" + std::to_string(i);
        t.Number(section, "fAlarm", K::Flag, &alarm.fAlarm, 0, {B::Alarms, i, 0});
        // Loaded second but saved eleventh: item 10 puts it behind the hour, the minute and the
        // seven day flags.
        t.Text(section, "szAlarmFile", K::Text, alarm.szAlarmFile, "Pi.wav", {B::Alarms, i, 10});
        t.Number(section, "nAlarmHour", K::Int, &alarm.nAlarmHour, 0, {B::Alarms, i, 1});
        t.Number(section, "nAlarmMin", K::Int, &alarm.nAlarmMin, 0, {B::Alarms, i, 2});
        // The day flags default to 1, so an alarm section that has no day keys comes out with all
        // seven days set.
        t.Number(section, "fAlarmSu", K::Flag, &alarm.fAlarmSu, 1, {B::Alarms, i, 3});
        t.Number(section, "fAlarmMo", K::Flag, &alarm.fAlarmMo, 1, {B::Alarms, i, 4});
        t.Number(section, "fAlarmTu", K::Flag, &alarm.fAlarmTu, 1, {B::Alarms, i, 5});
        t.Number(section, "fAlarmWe", K::Flag, &alarm.fAlarmWe, 1, {B::Alarms, i, 6});
        t.Number(section, "fAlarmTh", K::Flag, &alarm.fAlarmTh, 1, {B::Alarms, i, 7});
        t.Number(section, "fAlarmFr", K::Flag, &alarm.fAlarmFr, 1, {B::Alarms, i, 8});
        t.Number(section, "fAlarmSa", K::Flag, &alarm.fAlarmSa, 1, {B::Alarms, i, 9});
        t.Text(section, "szAlarmMessage", K::Text, alarm.szAlarmMessage, "", {B::Alarms, i, 11});
    }

    t.Number("Signal", "fSignal00", K::Flag, &s.fSignal00, 1, {B::Signal, 0, 0});
    t.Number("Signal", "fSignal00Repeat", K::Flag, &s.fSignal00Repeat, 1, {B::Signal, 0, 1});
    t.Number("Signal", "nSignal00Interval", K::Int, &s.nSignal00Interval, 1, {B::Signal, 0, 2});
    t.Number("Signal", "fSignal30", K::Flag, &s.fSignal30, 1, {B::Signal, 0, 3});
    t.Text("Signal", "szSignal00File", K::Text, s.szSignal00File, "Kaan.wav", {B::Signal, 0, 4});
    t.Text("Signal", "szSignal30File", K::Text, s.szSignal30File, "Kaan.wav", {B::Signal, 0, 5});

    t.Number("Format", "f12h", K::Flag, &s.f12h, 0, {B::Format, 0, 0});
    t.Number("Format", "fSecAnalog", K::Flag, &s.fSecAnalog, 1, {B::Format, 0, 1});
    t.Number("Format", "fSecDigital", K::Flag, &s.fSecDigital, 1, {B::Format, 0, 2});
    t.Number("Format", "nWindowMove", K::Int, &s.nWindowMove, 1, {B::Format, 0, 3});
    t.Number("Format", "fTopMost", K::Flag, &s.fTopMost, 1, {B::Format, 0, 4});
    // This row and the next are saved the other way round: fDigitalDate has item 5, fAnalogTime
    // item 6.
    t.Number("Format", "fAnalogTime", K::Flag, &s.fAnalogTime, 1, {B::Format, 0, 6});
    t.Number("Format", "fDigitalDate", K::Flag, &s.fDigitalDate, 1, {B::Format, 0, 5});
    t.Number("Format", "fDigitalTime", K::Flag, &s.fDigitalTime, 1, {B::Format, 0, 7});
    t.Number("Format", "nIconDisplay", K::Int, &s.nIconDisplay, 0, {B::Format, 0, 8});
    // Applies to the row just added, so it must stay directly behind nIconDisplay. LoadSettings
    // skips the row, while saving and ApplyDefaultSettings still include it.
    t.fields.back().loaded = false;

    t.Number("Date", "nDateOrder1", K::Int, &s.nDateOrder1, 1, {B::Date, 0, 0});
    t.Number("Date", "nDateOrder2", K::Int, &s.nDateOrder2, 2, {B::Date, 0, 1});
    t.Number("Date", "nDateOrder3", K::Int, &s.nDateOrder3, 3, {B::Date, 0, 2});
    t.Text("Date", "szDateSeparater12", K::QuotedText, s.szDateSeparater12, "-", {B::Date, 0, 3});
    // The quotes belong to the default, which is written as it would stand in the file; they keep
    // the single blank from being taken for padding.
    t.Text("Date", "szDateSeparater23", K::QuotedText, s.szDateSeparater23, "\" \"", {B::Date, 0, 4});
    t.Number("Date", "nDateFormatYear", K::Int, &s.nDateFormatYear, 0, {B::Date, 0, 5});
    t.Number("Date", "nDateFormatMonth", K::Int, &s.nDateFormatMonth, 1, {B::Date, 0, 6});
    t.Number("Date", "nDateFormatDay", K::Int, &s.nDateFormatDay, 0, {B::Date, 0, 7});
    t.Number("Date", "nDateFormatWeek", K::Int, &s.nDateFormatWeek, 1, {B::Date, 0, 8});
    t.Number("Date", "nDateYearDiff", K::Int, &s.nDateYearDiff, -88, {B::Date, 0, 9});
    t.Text("Date", "szDateYearInitialLetter", K::Text, s.szDateYearInitialLetter, "H", {B::Date, 0, 10});

    t.Number("Hand", "nHandStyle", K::Int, &s.nHandStyle, 1, {B::Hand, 0, 0});
    t.Number("Hand", "nBossLength", K::Int, &s.nBossLength, 20, {B::Hand, 0, 1});
    t.Number("Hand", "nHourLength", K::Int, &s.nHourLength, 50, {B::Hand, 0, 2});
    t.Number("Hand", "nHourWidth", K::Int, &s.nHourWidth, 16, {B::Hand, 0, 3});
    t.Number("Hand", "nMinLength", K::Int, &s.nMinLength, 75, {B::Hand, 0, 4});
    t.Number("Hand", "nMinWidth", K::Int, &s.nMinWidth, 12, {B::Hand, 0, 5});
    t.Number("Hand", "nSecLength", K::Int, &s.nSecLength, 75, {B::Hand, 0, 6});
    t.Number("Hand", "nSecWidth", K::Int, &s.nSecWidth, 0, {B::Hand, 0, 7});

    // Loaded first but saved last of its section, after nDialSize and nPointSize.
    t.Number("Dial", "nDialStyle", K::Int, &s.nDialStyle, 1, {B::Dial, 0, 2});
    t.Number("Dial", "nDialSize", K::Int, &s.nDialSize, 85, {B::Dial, 0, 0});
    t.Number("Dial", "nPointSize", K::Int, &s.nPointSize, 8, {B::Dial, 0, 1});

    // A COLORREF has red in its lowest byte, so 0xff0000 is blue and 0x0000ff is red.
    t.Colour("Color", "nColorHour", K::Colour, &s.nColorHour, 0xff0000, {B::Color, 0, 0});
    t.Colour("Color", "nColorMin", K::Colour, &s.nColorMin, 0x0000ff, {B::Color, 0, 1});
    t.Colour("Color", "nColorPoint", K::Colour, &s.nColorPoint, 0x008000, {B::Color, 0, 2});
    t.Colour("Color", "nColorString", K::Colour, &s.nColorString, 0x000000, {B::Color, 0, 3});
    t.Colour("Color", "nColorBack", K::BackColour, &s.nColorBack, 0xffffff, {B::Color, 0, 4});

    // The sign in the file does not matter: 48 and -48 both load as -48. A negative height asks
    // the font mapper for a character height, not a cell height.
    t.Number("Font", "lf.lfHeight", K::NegMagnitude, &s.lf.lfHeight, -48, {B::Font, 0, 0});
    t.Number("Font", "lf.lfWeight", K::Int, &s.lf.lfWeight, 700, {B::Font, 0, 1});
    t.Byte("Font", "lf.lfItalic", &s.lf.lfItalic, {B::Font, 0, 2});
    t.Text("Font", "lf.lfFaceName", K::Text, s.lf.lfFaceName, "Times New Roman", {B::Font, 0, 3});
    t.Number("Font", "lfDial.lfHeight", K::NegMagnitude, &s.lfDial.lfHeight, -32, {B::Font, 0, 4});
    t.Number("Font", "lfDial.lfWeight", K::Int, &s.lfDial.lfWeight, 700, {B::Font, 0, 5});
    t.Byte("Font", "lfDial.lfItalic", &s.lfDial.lfItalic, {B::Font, 0, 6});
    t.Text("Font", "lfDial.lfFaceName", K::Text, s.lfDial.lfFaceName, "Arial", {B::Font, 0, 7});

    // A member of a local object is not moved implicitly on return; without std::move the whole
    // vector would be copied.
    return std::move(t.fields);
}
}  // namespace

// The vector is const and lives until the program ends, so pointers to its rows stay valid. The
// save order and FieldAt rely on that.
const std::vector<SettingField>& SettingFields() {
    static const std::vector<SettingField> fields = BuildFields();
    return fields;
}

// Holds each row exactly once, so a full save has as many entries as SettingFields has rows; Write
// recognises a full save by that count.
const std::vector<const SettingField*>& SettingFieldsInSaveOrder() {
    static const std::vector<const SettingField*> order = [] {
        std::vector<const SettingField*> fields;
        for (const SettingField& field : SettingFields()) fields.push_back(&field);
        // Compares block, then slot, then item, so all keys of Alarm2 precede the first of Alarm3.
        // std::sort does not keep equal elements in order, so no two rows may share a SavePlace.
        std::sort(fields.begin(), fields.end(),
                  [](const SettingField* a, const SettingField* b) { return a->save < b->save; });
        return fields;
    }();
    return order;
}
