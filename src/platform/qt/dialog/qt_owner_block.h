// A dialog disables its owner alone, as the window system's dialogs do: while
// it is open, input to the owner's window is dropped (it still ticks and
// paints), and every other window takes input, another dialog of the same
// owner among them. Qt's window modality would block that one too, since it
// blocks every window that shares an ancestor with the dialog.
//
// A click on the disabled owner, or the window manager activating it, brings
// the dialog forward instead, with the control that had its focus: the
// keyboard stays with the dialog.
#pragma once

class QWidget;

class OwnerBlock {
public:
    // Blocks the window of owner (nothing when null) for dialog until destroyed.
    OwnerBlock(QWidget* owner, QWidget* dialog);
    ~OwnerBlock();
    OwnerBlock(const OwnerBlock&) = delete;
    OwnerBlock& operator=(const OwnerBlock&) = delete;

    // Whether input to widget is dropped now.
    static bool Blocks(const QWidget* widget);

private:
    QWidget* window_;
    QWidget* dialog_;
};
