// Message boxes and the context menu on Qt. Both run Qt's nested event loop,
// so the clock window's timer and paint messages go on while they are open.
#pragma once

#include <QPointer>

#include "platform/platform.h"

class QMessageBox;

class QtModal final : public Modal {
public:
    ~QtModal() override;
    void MessageBox(Window* owner, const std::string& text, const std::string& caption,
                    MessageIcon icon) override;
    void ShowNotice(Window* owner, const std::string& text, const std::string& caption,
                    MessageIcon icon) override;
    void TrackPopupMenu(Window& owner, const Menu& menu, MenuAlign align, int x, int y) override;

private:
    QPointer<QMessageBox> notice_;  // null once the user closed it
};
