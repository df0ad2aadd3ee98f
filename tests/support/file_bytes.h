// A test's whole-file reads and writes, byte for byte.
#pragma once

#include <filesystem>
#include <string>

// The file's bytes; empty when there is none.
std::string ReadFileBytes(const std::filesystem::path& file);
// Creates the folders as needed and replaces the file with the bytes.
void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes);
