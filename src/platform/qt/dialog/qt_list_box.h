// The list box on Qt: a single-selection list whose entries the dialog adds
// in sorted place when its template says so. It tells of a selection the user
// changed (a click, a key), never of one its procedure made.
#pragma once

#include <QListWidget>
#include <string>
#include <string_view>
#include <vector>

class QtListBox final : public QListWidget {
    Q_OBJECT

public:
    QtListBox(QWidget* parent, bool sorted);

    int Add(std::string_view text);
    int Select(std::string_view prefix);
    void SetSelection(int index);
    int Selection() const;
    std::string Text(int index) const;

signals:
    void selectionChangedByUser();

protected:
    // The current row is where the keys move from, and a screen reader takes
    // it for the focused control: it is there only while the list has the
    // focus, on the selected entry.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void OnSelectionChanged();

    bool sorted_;
    std::vector<std::string> entries_;  // as shown, for the sorted place and the prefix search
    int selection_;
    bool selecting_ = false;  // the procedure selects: nothing to tell
};
