// A group box as the templates place their controls for: the frame's top line
// runs through the middle of the title, not below it as Qt's styles draw it.
#pragma once

#include <QGroupBox>

class QtGroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

    // The row of the frame's top line: half the title's height.
    int TopLineY() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
