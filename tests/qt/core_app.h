// A QCoreApplication for a test that needs an event loop but no GUI; one at
// a time, made and destroyed with the test (or fixture) that holds it.
#pragma once

#include <QCoreApplication>

struct CoreApp {
    int argc = 1;
    char arg0[8] = "test";
    char* argv[1] = {arg0};
    QCoreApplication app{argc, argv};
};
