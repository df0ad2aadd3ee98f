// The application object that Qt's fonts need, made once per test binary.
#pragma once

#include <QGuiApplication>

inline void EnsureGuiApp() {
    static int argc = 1;
    static char name[] = "zentil-test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}
