// A one-line edit box with what the template allows in it: digits only, if
// so; and without sideways scrolling (the template's choice) only as much
// text as fits its width, so that a key or a paste past it is refused.
#pragma once

#include <QLineEdit>

class QtLineEdit final : public QLineEdit {
public:
    QtLineEdit(QWidget* parent, bool digitsOnly, bool scrollsSideways);

    // Whether text fits the box's width without scrolling.
    bool Fits(const QString& text) const;
};
