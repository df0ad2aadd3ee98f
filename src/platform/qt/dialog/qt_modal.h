// Message boxes, the context menu, dialogs and the file and colour choosers on Qt. Each
// runs Qt's nested event loop, so the clock window's timer and paint
// messages go on while it is open.
#pragma once

#include <QList>
#include <QPoint>
#include <QPointer>

#include "platform/platform.h"

class QMessageBox;

class QtModal final : public Modal {
public:
    ~QtModal() override;
    void MessageBox(WindowHandle* owner, const std::string& text, const std::string& caption,
                    MessageIcon icon) override;
    void EventBox(WindowHandle* owner, const std::string& text, const std::string& caption, MessageIcon icon,
                  const std::function<void()>& closed) override;
    void ShowNotice(WindowHandle* owner, const std::string& text, const std::string& caption,
                    MessageIcon icon) override;
    void TrackPopupMenu(Window& owner, const Menu& menu, MenuAlign align, int x, int y) override;
    LRESULT RunDialog(const DialogTemplate& dialog, WindowHandle* owner, DlgProc proc, LPARAM param) override;
    std::optional<std::string> ChooseOpenFile(WindowHandle* owner, const OpenFileRequest& request) override;
    std::optional<COLORREF> ChooseColor(WindowHandle* owner, const ColorRequest& request) override;

private:
    QPointer<QMessageBox> notice_;  // null once the user closed it
    struct OpenEventBox {
        QMessageBox* box;
        QPoint place;  // where it was put
    };
    QList<OpenEventBox> eventBoxes_;  // the oldest first
};
