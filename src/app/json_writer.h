// A small JSON writer for the state the command line prints: one line,
// members in the order written, commas where they belong. Strings are
// written as UTF-8; a byte that is no part of a valid UTF-8 character (a
// message from a settings file in another encoding) becomes U+FFFD, so the
// line is always valid JSON.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    // The name of the next value, inside an object.
    JsonWriter& Member(const std::string& name);
    JsonWriter& String(const std::string& value);
    JsonWriter& Number(std::int64_t value);
    JsonWriter& Bool(bool value);
    JsonWriter& Null();
    const std::string& Text() const { return text_; }

private:
    void BeforeValue();
    JsonWriter& Open(char bracket);
    JsonWriter& Close(char bracket);
    void Quote(const std::string& value);
    std::string text_;
    std::vector<bool> first_;  // per open object or array: nothing written in it yet
    bool afterName_ = false;
};
