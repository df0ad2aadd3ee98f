/*
 * Runs modal dialogs, one at a time for a template ID, and carries text and numbers between dialog
 * items and fixed-size fields. Text is bounded by the field in both directions. Numbers travel as
 * decimal text, and unreadable input becomes 0, so a caller cannot tell it from a typed 0.
 */
#include "platform/dialog/dialog.h"

#include <cstring>
#include <set>

#include "platform/platform.h"

LRESULT DialogBoxParam(const DialogTemplate& dialog, WindowHandle* owner, DlgProc proc, LPARAM param) {
    // The set outlives the call because messages are still dispatched while a dialog runs, and one
    // of them may ask for the same dialog again.
    static std::set<int> open;
    if (!open.insert(dialog.id).second) return -1;
    const LRESULT result = TheModal().RunDialog(dialog, owner, proc, param);
    open.erase(dialog.id);
    return result;
}

std::string_view CutUtf8(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // The text is longer than maxBytes here, so text[end] is a valid byte to test.
    std::size_t end = maxBytes;
    // Back over continuation bytes (10xxxxxx) to the lead byte of the character that does not fit.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

void GetDlgItemText(const Dialog& dialog, int id, char* field, std::size_t size) {
    // With no room even for the NUL, size - 1 would wrap around to a huge limit.
    if (size == 0) return;
    const std::string text = dialog.GetItemText(id);
    const std::string_view cut = CutUtf8(text, size - 1);
    std::memcpy(field, cut.data(), cut.size());
    field[cut.size()] = '\0';
}

void SetDlgItemText(Dialog& dialog, int id, const char* field, std::size_t size) {
    dialog.SetItemText(id, std::string_view(field, strnlen(field, size)));
}

void SetDlgItemInt(Dialog& dialog, int id, std::int32_t value, bool isSigned) {
    dialog.SetItemText(id, isSigned ? std::to_string(value) : std::to_string(static_cast<std::uint32_t>(value)));
}

std::int32_t ParseDialogInt(std::string_view text, bool isSigned) {
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string_view::npos) return 0;
    // In an unsigned read the '-' stays in place, so "-5" has no leading digits and gives 0.
    const bool negative = isSigned && text[at] == '-';
    if (negative) ++at;
    std::uint64_t magnitude = 0;
    bool digits = false;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(text[at] - '0');
        digits = true;
        // Testing after each digit keeps the 64-bit magnitude from overflowing however long the
        // text is.
        if (magnitude > 0xFFFFFFFFu) return 0;
    }
    if (!digits) return 0;
    if (!isSigned) return static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
    // The negative range reaches one further: -2147483648 is accepted, while 2147483648 reads 0.
    const std::uint64_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
    if (magnitude > limit) return 0;
    // The negation is done in 64 bits because 2147483648 does not fit in 32 signed bits.
    return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                    : static_cast<std::int32_t>(magnitude);
}

std::int32_t GetDlgItemInt(const Dialog& dialog, int id, bool isSigned) {
    return ParseDialogInt(dialog.GetItemText(id), isSigned);
}
