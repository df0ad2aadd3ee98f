// Writes the program's own sounds, "Pi.wav" and "Kaan.wav", into a folder:
//   zentil_make_sounds FOLDER
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/sound/wave.h"

namespace {
// Renders two built-in waves to bytes in memory and saves each as a binary file, turning any
// failed save into exit status 1.
bool Write(const std::filesystem::path& path, const WaveBytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes buffered bytes, so a late failure such as a full disk shows in the stream
    // state tested next.
    out.close();
    if (!out) std::fprintf(stderr, "zentil_make_sounds: cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zentil_make_sounds FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // The error_code overload doesn't throw; a folder that couldn't be made shows up when Write
    // fails to open its file.
    std::filesystem::create_directories(folder, error);
    // A failed first write short-circuits, leaving Kaan.wav untouched.
    const bool ok = Write(folder / "Pi.wav", BeepWave()) && Write(folder / "Kaan.wav", BellWave());
    return ok ? 0 : 1;
}
