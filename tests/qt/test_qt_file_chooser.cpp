// The file-open chooser on Qt's file dialog, offscreen: where it starts, the
// filters, the default extension, and only existing files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/qt/dialog/qt_file_chooser.h"
#include "qt/gui_app.h"

namespace {

struct Seen {
    QString directory, nameFilter, fileName;
    bool warned = false;  // Qt refused the name in a box of its own
};

// Runs the chooser on request and, once it is open, works it with act;
// returns what the chooser returned. A box the chooser opens is closed.
std::optional<std::string> Choose(const OpenFileRequest& request, Seen& seen,
                                  const std::function<void(QFileDialog&)>& act) {
    // Two timers: Qt does not run a timer's slot again while it is still inside it.
    QTimer boxes, watch;
    boxes.setInterval(20);
    QObject::connect(&boxes, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen.warned = true;
            box->accept();
        }
    });
    boxes.start();
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!chooser || !seen.directory.isEmpty()) return;
        // Once the folder is listed: the listing selects the proposed file again.
        const auto* model = chooser->findChild<QFileSystemModel*>();
        if (!model || model->rowCount(model->index(chooser->directory().absolutePath())) < 2) return;
        QCoreApplication::processEvents();
        seen.directory = QDir(chooser->directory()).absolutePath();
        seen.nameFilter = chooser->selectedNameFilter();
        seen.fileName = chooser->findChild<QLineEdit*>("fileNameEdit")->text();
        act(*chooser);
    });
    watch.start();
    return RunFileChooser(nullptr, request);
}

void TypeName(QFileDialog& chooser, const QString& name) {
    auto* edit = chooser.findChild<QLineEdit*>("fileNameEdit");
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
}

class QtFileChooser : public testing::Test {
protected:
    void SetUp() override {
        EnsureWidgetsApp();
        folder = std::filesystem::path(std::getenv("ZENTIL_TEST_ROOT")) / "sounds";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "Pi.wav") << "RIFF";
        std::ofstream(folder / "Bell.wav") << "RIFF";
        request.filters = {{"Wave Files (*.wav)", "*.wav"}, {"All Files (*.*)", "*.*"}};
        request.defaultExtension = "wav";
        request.initialFile = (folder / "Pi.wav").string();
    }
    std::filesystem::path folder;
    OpenFileRequest request;
    Seen seen;
};

}  // namespace

TEST_F(QtFileChooser, StartsFromTheStoredNameWithTheWaveFilter) {
    const auto chosen = Choose(request, seen, [](QFileDialog& c) { c.reject(); });
    EXPECT_EQ(chosen, std::nullopt) << "cancelled";
    EXPECT_EQ(seen.directory.toStdString(), folder.string());
    EXPECT_EQ(seen.nameFilter, "Wave Files (*.wav)");
    EXPECT_EQ(seen.fileName, "Pi.wav");
}

TEST_F(QtFileChooser, ANameWithoutExtensionGetsWavAndMustExist) {
    const auto bell = Choose(request, seen, [](QFileDialog& c) {
        TypeName(c, "Bell");
        if (c.isVisible()) c.reject();  // not taken: a failure below, not a hang
    });
    EXPECT_EQ(bell, (folder / "Bell.wav").string());
    EXPECT_FALSE(seen.warned);
    // A file that does not exist is not taken: the chooser stays open until cancelled.
    Seen missing;
    bool stillOpen = false;
    const auto none = Choose(request, missing, [&](QFileDialog& c) {
        TypeName(c, "Missing");  // returns once Qt's box is closed
        stillOpen = c.isVisible();
        c.reject();
    });
    EXPECT_TRUE(missing.warned);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(none, std::nullopt);
}
