/*
 * Runs modal dialogs one per template, and moves text and numbers between dialog items and
 * fixed-size char fields. Text bound for a box is made valid UTF-8 first, while text coming back
 * is cut to the field at a character boundary. Storing compares the box with what the field would
 * show, so an unedited field keeps its bytes. Numbers pass through item text as 32-bit decimals.
 */
#include "platform/dialog/dialog.h"

#include <cstring>
#include <set>

#include "platform/platform.h"

LRESULT DialogBoxParam(const DialogTemplate& dialog, WindowHandle* owner, DlgProc proc, LPARAM param) {
    static std::set<int> open;
    // The id stays in the set while the dialog runs, so a nested call for the same template gets
    // -1 at once.
    if (!open.insert(dialog.id).second) return -1;
    const LRESULT result = TheModal().RunDialog(dialog, owner, proc, param);
    open.erase(dialog.id);
    return result;
}

std::string_view CutUtf8(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // text[end] is the first byte dropped. With "aé" (61 C3 A9) and maxBytes 2, A9 is a
    // continuation byte, so end backs up to 1 and only "a" remains.
    std::size_t end = maxBytes;
    // Back over continuation bytes (10xxxxxx) to the lead byte of the character that does not fit.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

void GetDlgItemText(const Dialog& dialog, int id, char* field, std::size_t size) {
    if (size == 0) return;
    const std::string text = dialog.GetItemText(id);
    // One byte is kept for the NUL; a size of 0 would wrap here, hence the early return.
    const std::string_view cut = CutUtf8(text, size - 1);
    std::memcpy(field, cut.data(), cut.size());
    field[cut.size()] = '\0';
}

namespace {
// The length of the UTF-8 character at the front of text, 0 when none begins
// there (a stray continuation byte, an overlong form, a surrogate, beyond
// U+10FFFF, cut short).
std::size_t Utf8CharLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(0);
    if (lead < 0x80) return 1;
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 0;
    const unsigned second = byte(1);
    // The second byte alone reveals overlong forms (after E0, F0), surrogates (after ED) and
    // values beyond U+10FFFF (after F4).
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
        (lead == 0xF4 && second > 0x8F))
        return 0;
    return length;
}

std::string_view TextOfField(const char* field, std::size_t size) { return {field, strnlen(field, size)}; }
}  // namespace

std::string ShownUtf8(std::string_view bytes) {
    std::string shown;
    shown.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t length = Utf8CharLength(bytes);
        shown.append(length ? bytes.substr(0, length) : std::string_view("\xEF\xBF\xBD"));
        // A bad byte is skipped singly, so a valid character right after it still shows.
        bytes.remove_prefix(length ? length : 1);
    }
    return shown;
}

void StoreDlgItemText(const Dialog& dialog, int id, char* field, std::size_t size) {
    if (size == 0 || dialog.GetItemText(id) == ShownUtf8(TextOfField(field, size))) return;
    GetDlgItemText(dialog, id, field, size);
}

void SetDlgItemText(Dialog& dialog, int id, const char* field, std::size_t size) {
    dialog.SetItemText(id, ShownUtf8(TextOfField(field, size)));
}

void SetDlgItemInt(Dialog& dialog, int id, std::int32_t value, bool isSigned) {
    dialog.SetItemText(id, isSigned ? std::to_string(value) : std::to_string(static_cast<std::uint32_t>(value)));
}

std::int32_t ParseDialogInt(std::string_view text, bool isSigned) {
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string_view::npos) return 0;
    const bool negative = isSigned && text[at] == '-';
    if (negative) ++at;
    std::uint64_t magnitude = 0;
    bool digits = false;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(text[at] - '0');
        digits = true;
        // Checked at each digit, so the 64-bit magnitude cannot overflow however long the text.
        if (magnitude > 0xFFFFFFFFu) return 0;
    }
    if (!digits) return 0;
    if (!isSigned) return static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
    // The negative side reaches one further: "-2147483648" is read, "2147483648" gives 0.
    const std::uint64_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
    if (magnitude > limit) return 0;
    // Negated in 64 bits, because 2147483648 does not fit a signed 32-bit integer.
    return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                    : static_cast<std::int32_t>(magnitude);
}

std::int32_t GetDlgItemInt(const Dialog& dialog, int id, bool isSigned) {
    return ParseDialogInt(dialog.GetItemText(id), isSigned);
}
