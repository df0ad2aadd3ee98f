// The application object that Qt's fonts need: made once per test binary and
// destroyed when the tests end, before static destruction (Qt's font caches
// must go while their thread storage still exists).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <memory>

class GuiAppEnvironment : public ::testing::Environment {
public:
    void TearDown() override { app_.reset(); }
    void Start() {
        static int argc = 1;
        static char name[] = "zentil-test";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QGuiApplication>(argc, argv);
    }

private:
    std::unique_ptr<QGuiApplication> app_;
};

inline void EnsureGuiApp() {
    [[maybe_unused]] static GuiAppEnvironment* environment = [] {
        auto* e = new GuiAppEnvironment;  // owned by GoogleTest from here
        e->Start();
        ::testing::AddGlobalTestEnvironment(e);
        return e;
    }();
}

// For widgets: a QApplication, never destroyed, since one torn down among the
// static destructors crashes in Qt's own input-device cleanup.
inline void EnsureWidgetsApp() {
    static int argc = 1;
    static char name[] = "zentil-test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}
