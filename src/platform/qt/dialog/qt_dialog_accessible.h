// What a screen reader learns of a dialog built from a template, through
// Qt's accessibility: the dialog is modal and tells the checked choices Tab
// does not reach; radio buttons (also those drawn as push buttons) are radio
// buttons, children of the group box they choose in, a number button
// described by its indicator's state; an up-down control and its field are
// spin buttons with the field's number as value and the up-down's range, the
// arrows hidden; a value box is a read-only text with its number as value;
// an indicator is a label whose name its procedure gives it; a label that
// names a control is its label. The rest are Qt's own, with the names of the
// template.
#pragma once

class QtDialog;

// Installs the interfaces once, before the first dialog is built.
void InstallDialogAccessibility();

// Tells screen readers of the value of each up-down control when its
// buddy's number changes, stepped or typed, and of each value box when its
// number changes; once the dialog's controls are built.
void ReportValues(QtDialog& dialog);

// After the procedure renamed the indicator at index (its state changed):
// the control under it, which it describes, is told changed, and the
// control that has the focus tells the new state until the focus leaves
// it, so that a screen reader says what START, STOP or a switch did.
void TellIndicatorChange(QtDialog& dialog, int indicator);
