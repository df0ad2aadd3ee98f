// The up-down control on Qt: an up and a down arrow stacked in the
// control's rectangle, repeating while held; with the focus, the Up and
// Down keys step it too. It only asks for steps; the dialog writes the
// buddy and tells the procedure.
#pragma once

#include <QWidget>

#include "platform/dialog/up_down.h"

class QtUpDown final : public QWidget {
    Q_OBJECT

public:
    explicit QtUpDown(QWidget* parent);

    UpDownRange range;

signals:
    void stepped(int delta);  // +1 up, -1 down

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
