// A modal dialog on Qt, built from its template: each control a widget at
// its dialog-unit rectangle in the dialog font, worked by keyboard as such
// dialogs are (Tab in template order, arrows within a group, mnemonics,
// Enter for the default button, Esc for CANCEL). The procedure hears of
// clicks, edits and static paints as messages.
#pragma once

#include <QDialog>
#include <vector>

#include "platform/dialog/dialog.h"

class QAbstractButton;
class QEventLoop;

class QtDialog final : public QDialog, public Dialog {
    Q_OBJECT

public:
    QtDialog(const DialogTemplate& dialog, WindowHandle* owner, DlgProc proc);

    // WM_INITDIALOG with param, then the dialog on the screen, centred, until
    // EndDialog; meanwhile the owner takes no input (OwnerBlock) and every
    // message of the thread is dispatched.
    LRESULT Run(LPARAM param);

    LRESULT SendMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    void InvalidateRect() override;
    WindowHandle* GetOwner() const override { return owner_; }
    std::string GetItemText(int id) const override;
    void SetItemText(int id, std::string_view text) override;
    bool IsItemChecked(int id) const override;
    void CheckItem(int id, bool checked) override;
    void EnableItem(int id, bool enabled) override;
    void SetFocusItem(int id) override;
    void InvalidateItem(int id) override;
    void SetUpDownRange(int id, int low, int high) override;
    void SetUpDownPos(int id, int position) override;
    int AddListItem(int id, std::string_view text) override;
    int SelectListItem(int id, std::string_view prefix) override;
    void SetListSelection(int id, int index) override;
    int GetListSelection(int id) const override;
    std::string GetListItemText(int id, int index) const override;
    void SetScrollRange(int id, int low, int high) override;
    void SetScrollPos(int id, int position) override;
    void EndDialog(LRESULT result) override;

    // The widget of a control (by its index in the template), for tests and
    // the accessibility; ControlCount controls are built so far.
    QWidget* Control(int index) const { return widgets_[index]; }
    int ControlCount() const { return static_cast<int>(widgets_.size()); }
    const DialogTemplate& Template() const { return template_; }
    // The template index of a control's widget; -1 for none.
    int IndexOfWidget(const QObject* widget) const;
    // What a mnemonic does: press a button, or move the focus from a static.
    void Act(int index);
    // Where a mnemonic on a label or group box sends the focus; an edit box
    // it reaches has its text selected.
    void FocusFromStatic(int index);
    // The colour the procedure answers for a static control; false for its default colours.
    bool StaticColor(int id, QColor& color);

protected:
    void reject() override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The widget of the control at index, one function per kind of control.
    QWidget* Build(int index);
    QString CaptionOf(int index) const;
    QWidget* BuildGroupBox(int index);
    QWidget* BuildLabel(int index);
    QWidget* BuildPushButton(int index);
    QWidget* BuildRadioButton(int index);
    QWidget* BuildCheckBox(int index);
    QWidget* BuildMultiLineEdit(int id);
    QWidget* BuildLineEdit(const ControlTemplate& control);
    QWidget* BuildListBox(const ControlTemplate& control);
    QWidget* BuildScrollBar(int id);
    QWidget* BuildUpDown(int index);
    QWidget* ItemWidget(int id) const;
    void Command(int id, int code);
    void ClickRadio(int index);
    void MoveInGroup(int index, bool forward);
    void PressDefaultButton();
    // One step of the up-down control at index: its buddy written, then WM_VSCROLL.
    void Step(int index, int delta);

    const DialogTemplate& template_;
    WindowHandle* owner_;
    DlgProc proc_;
    std::vector<QWidget*> widgets_;  // in template order
    bool ended_ = false;
    LRESULT result_ = 0;
    bool painted_ = false;
    QEventLoop* loop_ = nullptr;  // while Run waits for the end
};
