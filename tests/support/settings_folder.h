// A settings folder of the test's own: points XDG_CONFIG_HOME at a fresh
// empty folder for its lifetime, so each test case starts without a file.
#pragma once

#include <filesystem>
#include <string>

class TestSettingsFolder {
public:
    TestSettingsFolder();
    ~TestSettingsFolder();
    TestSettingsFolder(const TestSettingsFolder&) = delete;
    TestSettingsFolder& operator=(const TestSettingsFolder&) = delete;

    // $XDG_CONFIG_HOME; the settings file lives in its "zentil" folder.
    const std::filesystem::path& configHome() const { return root_; }
    std::filesystem::path file() const { return root_ / "zentil" / "Zentil.ini"; }
    bool Exists() const { return std::filesystem::exists(file()); }
    std::string Read() const;
    // Creates the folder as needed.
    void Write(const std::string& bytes) const;

private:
    std::filesystem::path root_;
    std::string previous_;
    bool hadPrevious_;
};
