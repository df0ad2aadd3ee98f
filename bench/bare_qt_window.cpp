// The floor of any Qt 6 clock, measured beside Zentil: a frameless widget
// with a 165 ms timer that redraws one line when the second changes, and
// nothing else.
#include <QApplication>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <QWidget>
#include <ctime>

namespace {
class BareClock final : public QWidget {
public:
    BareClock() {
        setWindowFlags(Qt::FramelessWindowHint);
        resize(85, 120);
        connect(&timer_, &QTimer::timeout, this, [this] {
            const std::time_t now = std::time(nullptr);
            if (now != shown_) update();
        });
        timer_.start(165);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        shown_ = std::time(nullptr);
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    }

private:
    QTimer timer_;
    std::time_t shown_ = 0;
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    BareClock clock;
    clock.setWindowTitle(QStringLiteral("bare Qt clock"));
    clock.show();
    return app.exec();
}
