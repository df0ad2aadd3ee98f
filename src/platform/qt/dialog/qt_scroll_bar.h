// The horizontal scroll bar on Qt. It never moves itself: its arrows, its
// trough, a drag of its thumb and its keys are reported as scroll codes, and
// the thumb then shows the position the procedure set (while dragged, it
// follows the pointer). With the focus it is framed, as Qt's own scroll
// bar shows nothing for it and a keyboard user must see where the arrows go.
#pragma once

#include <QScrollBar>

#include "platform/dialog/scroll_bar.h"

class QtScrollBar final : public QScrollBar {
    Q_OBJECT

public:
    explicit QtScrollBar(QWidget* parent);

    void SetRange(int low, int high);
    void SetPosition(int position);
    int Position() const { return position_; }

signals:
    void scrolled(int code, int thumbPosition);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void OnAction(int action);
    void ShowPosition();

    ScrollRange range_;
    int position_ = 0;
    int heldKey_ = 0;        // the key whose release ends the scrolling
    bool clicked_ = false;   // an arrow or the trough was pressed: its release ends the scrolling
};
