/*
 * Keeps two parallel lists, the strings in entries_ and the widget's rows, so that one index
 * serves both. Selection() answers from selection_, not from Qt, so a change has to be recorded
 * there: the program's own by Add and SetSelection, the user's by OnSelectionChanged. While
 * selecting_ is set, Qt's selection signal is ignored; otherwise a changed row goes on as
 * selectionChangedByUser.
 */
#include "platform/qt/dialog/qt_list_box.h"

#include "platform/dialog/list_box.h"
#include "platform/messages.h"

QtListBox::QtListBox(QWidget* parent, bool sorted) : QListWidget(parent), sorted_(sorted), selection_(LB_ERR) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);  // thousands of font names lay out at once
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::itemSelectionChanged, this, &QtListBox::OnSelectionChanged);
}

int QtListBox::Add(std::string_view text) {
    const int at = sorted_ ? SortedInsertIndex(entries_, text) : static_cast<int>(entries_.size());
    entries_.insert(entries_.begin() + at, std::string(text));
    selecting_ = true;
    insertItem(at, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    selecting_ = false;
    // The selected entry moves down when one goes in at or above it: selected 2, inserted at 1,
    // now 3. LB_ERR is negative and stays.
    if (selection_ >= at) ++selection_;
    return at;
}

int QtListBox::Select(std::string_view prefix) {
    const int found = FindEntryByPrefix(entries_, prefix);
    if (found != LB_ERR) SetSelection(found);
    return found;
}

void QtListBox::SetSelection(int index) {
    selecting_ = true;
    if (index >= 0 && index < count()) {
        const QModelIndex row = model()->index(index, 0);
        // setCurrentIndex moves the current row as well, which is wanted only with the focus;
        // select leaves it alone.
        if (hasFocus())
            selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
        else
            selectionModel()->select(row, QItemSelectionModel::ClearAndSelect);
        scrollTo(row);
        selection_ = index;
    } else {
        clearSelection();
        selection_ = LB_ERR;
    }
    selecting_ = false;
}

int QtListBox::Selection() const { return selection_; }

std::string QtListBox::Text(int index) const {
    return index >= 0 && index < static_cast<int>(entries_.size()) ? entries_[index] : std::string();
}

void QtListBox::OnSelectionChanged() {
    if (selecting_) return;
    const QList<QListWidgetItem*> chosen = selectedItems();
    const int now = chosen.isEmpty() ? LB_ERR : row(chosen.front());
    if (now == selection_) return;
    selection_ = now;
    emit selectionChangedByUser();
}

void QtListBox::focusInEvent(QFocusEvent* event) {
    // Before the base handler, which may pick a current row itself when there is none; NoUpdate
    // leaves the selection alone.
    if (selection_ != LB_ERR)
        selectionModel()->setCurrentIndex(model()->index(selection_, 0), QItemSelectionModel::NoUpdate);
    QListWidget::focusInEvent(event);
}

void QtListBox::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}
