/*
 * Builds JSON text in one string through chained calls. Values, names and opening brackets pass
 * through BeforeValue, which decides on the comma from a stack with one flag per open object or
 * array. Nothing checks the nesting: the caller must close what it opens and call Member before
 * each value in an object.
 */
#include "app/json_writer.h"

#include <cstdio>

namespace {

// The length of the valid UTF-8 character at text[i], or 0.
std::size_t CharacterLength(const std::string& text, std::size_t i) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and defeat the range
    // tests.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length;
    std::uint32_t code;
    if (lead < 0x80) return 1;
    // C0 and C1 could only begin overlong forms, and 80 to BF are continuation bytes, so neither
    // can lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: C3 A9 gives 3 << 6 | 0x29, which is U+00E9.
        code = code << 6 | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not characters.
    if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF)) ||
        (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

}  // namespace

// Member calls this as well, so the comma lands before the name, and afterName_ then keeps the
// value from adding another: {"a":1,"b":2}.
void JsonWriter::BeforeValue() {
    if (afterName_) {
        afterName_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) text_ += ',';
        first_.back() = false;
    }
}

JsonWriter& JsonWriter::Open(char bracket) {
    BeforeValue();
    text_ += bracket;
    first_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
    text_ += bracket;
    // Needs a matching Open, as pop_back on an empty vector is undefined.
    first_.pop_back();
    return *this;
}

JsonWriter& JsonWriter::BeginObject() { return Open('{'); }
JsonWriter& JsonWriter::EndObject() { return Close('}'); }
JsonWriter& JsonWriter::BeginArray() { return Open('['); }
JsonWriter& JsonWriter::EndArray() { return Close(']'); }

JsonWriter& JsonWriter::Member(const std::string& name) {
    BeforeValue();
    Quote(name);
    text_ += ':';
    afterName_ = true;
    return *this;
}

JsonWriter& JsonWriter::String(const std::string& value) {
    BeforeValue();
    Quote(value);
    return *this;
}

JsonWriter& JsonWriter::Number(std::int64_t value) {
    BeforeValue();
    text_ += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    BeforeValue();
    text_ += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Null() {
    BeforeValue();
    text_ += "null";
    return *this;
}

void JsonWriter::Quote(const std::string& value) {
    text_ += '"';
    for (std::size_t i = 0; i < value.size();) {
        const unsigned char c = static_cast<unsigned char>(value[i]);
        const std::size_t length = CharacterLength(value, i);
        if (length == 0) {
            text_ += "\\ufffd";
            // Moves on by one byte, so the next is judged afresh: E2 82 41 becomes two replacement
            // characters and then A.
            ++i;
            continue;
        }
        if (c == '"' || c == '\\') {
            text_ += '\\';
            text_ += static_cast<char>(c);
        } else if (c == '\n') {
            text_ += "\\n";
        } else if (c < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            text_ += escaped;
        } else {
            // A multi-byte character is copied whole; its lead byte is at least 0xC2 and matches
            // none of the escapes above.
            text_.append(value, i, length);
        }
        i += length;
    }
    text_ += '"';
}
