// The encodings a settings file comes in: 8-bit text (UTF-8 or any other
// bytes), UTF-8 after a byte order mark, and UTF-16 in either byte order after
// its mark, as some editors save it. A read decodes the file to 8-bit text
// for the parser; a write encodes the edited text back into the encoding the
// file had, mark included, so that a file never mixes two encodings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class ProfileEncoding { Bytes, Utf8Mark, Utf16LittleEndian, Utf16BigEndian };

struct DecodedProfile {
    ProfileEncoding encoding;
    std::string text;  // without the mark; UTF-8 for a UTF-16 file
};

// Nothing when the file starts with a UTF-16 mark but what follows is not
// UTF-16 (an odd number of bytes, a surrogate without its partner): such a
// file can be neither read nor written.
std::optional<DecodedProfile> DecodeProfile(std::string_view bytes);

// The text as the file's bytes, mark first. Into UTF-16, bytes of the text
// that are not UTF-8 become U+FFFD; a text decoded from UTF-16 has none.
std::string EncodeProfile(ProfileEncoding encoding, std::string_view text);
