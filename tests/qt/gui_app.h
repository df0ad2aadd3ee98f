// The application object that Qt's fonts and widgets need: made once per
// test binary and destroyed when the tests end, before static destruction
// (Qt's font caches must go while their thread storage still exists, and a
// QApplication torn down among the static destructors crashes in Qt's own
// input-device cleanup).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <memory>

template <typename App>
class AppEnvironment : public ::testing::Environment {
public:
    void TearDown() override { app_.reset(); }
    void Start() {
        static int argc = 1;
        static char name[] = "zentil-test";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<App>(argc, argv);
    }

private:
    std::unique_ptr<App> app_;
};

template <typename App>
void EnsureApp() {
    [[maybe_unused]] static AppEnvironment<App>* environment = [] {
        auto* e = new AppEnvironment<App>;  // owned by GoogleTest from here
        e->Start();
        ::testing::AddGlobalTestEnvironment(e);
        return e;
    }();
}

inline void EnsureGuiApp() { EnsureApp<QGuiApplication>(); }
// For widgets.
inline void EnsureWidgetsApp() { EnsureApp<QApplication>(); }
