#include "platform/qt/dialog/qt_line_edit.h"

#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>
#include <algorithm>

namespace {

// Qt keeps this much room on each side of the text, and one pixel for the cursor.
constexpr int kTextMargin = 2;
constexpr int kCursorWidth = 1;

// Asked by the box before each of the user's edits takes effect; an edit it
// finds invalid is undone. Text the program sets is not asked about.
class EditRule final : public QValidator {
public:
    EditRule(QtLineEdit& edit, bool digitsOnly, bool scrollsSideways)
        : QValidator(&edit), edit_(edit), digitsOnly_(digitsOnly), scrollsSideways_(scrollsSideways) {}

    State validate(QString& input, int&) const override {
        const bool digits = std::all_of(input.cbegin(), input.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (digitsOnly_ && !digits) return Invalid;
        if (!scrollsSideways_ && !edit_.Fits(input)) return Invalid;
        return Acceptable;
    }

private:
    const QtLineEdit& edit_;
    bool digitsOnly_;
    bool scrollsSideways_;
};

}  // namespace

QtLineEdit::QtLineEdit(QWidget* parent, bool digitsOnly, bool scrollsSideways) : QLineEdit(parent) {
    if (digitsOnly || !scrollsSideways) setValidator(new EditRule(*this, digitsOnly, scrollsSideways));
}

bool QtLineEdit::Fits(const QString& text) const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this) - textMargins();
    return fontMetrics().horizontalAdvance(text) <= contents.width() - 2 * kTextMargin - kCursorWidth;
}
