#include "platform/qt/dialog/qt_caption_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include "platform/dialog/dialog_navigation.h"

namespace {

// The text as shown: a mnemonic's '&' is not drawn.
QString Shown(const QString& text) { return QString::fromStdString(PlainCaption(text.toUtf8().constData())); }

// How far the ink of a text written from x = 0 reaches.
int Ink(const QFontMetrics& metrics, const QString& text) { return metrics.tightBoundingRect(text).right() + 1; }

// The pixels the caption lacks, and where its text is anchored.
struct Shortfall {
    int pixels = 0;
    Qt::Alignment anchor = Qt::AlignLeft;
};

Shortfall ShortfallOf(QWidget& control) {
    const QFontMetrics metrics(control.font());
    if (auto* label = qobject_cast<QLabel*>(&control)) {
        const QString text = Shown(label->text());
        int ink = Ink(metrics, text);
        if (label->wordWrap()) {  // only a word longer than the line is cut
            ink = 0;
            for (const QString& word : text.split(QLatin1Char(' '))) ink = std::max(ink, Ink(metrics, word));
        }
        return {ink - label->contentsRect().width(), label->alignment() & Qt::AlignHorizontal_Mask};
    }
    auto* button = qobject_cast<QAbstractButton*>(&control);
    if (!button) return {};
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    Qt::Alignment anchor = Qt::AlignHCenter;
    if (qobject_cast<QCheckBox*>(button)) contents = QStyle::SE_CheckBoxContents, anchor = Qt::AlignLeft;
    if (qobject_cast<QRadioButton*>(button)) contents = QStyle::SE_RadioButtonContents, anchor = Qt::AlignLeft;
    const int room = button->style()->subElementRect(contents, &option, button).width();
    return {Ink(metrics, Shown(button->text())) - room, anchor};
}

}  // namespace

int CaptionShortfall(QWidget& control) { return ShortfallOf(control).pixels; }

void FitCaption(QWidget& control) {
    // The room grows with the width one to one; a second round covers the style's rounding.
    for (int round = 0; round < 2; ++round) {
        const Shortfall lack = ShortfallOf(control);
        if (lack.pixels <= 0) return;
        QRect at = control.geometry();
        if (lack.anchor & Qt::AlignRight) at.setLeft(at.left() - lack.pixels);
        else if (lack.anchor & Qt::AlignHCenter) at.adjust(-lack.pixels / 2, 0, lack.pixels - lack.pixels / 2, 0);
        else at.setRight(at.right() + lack.pixels);
        control.setGeometry(at);
    }
}
