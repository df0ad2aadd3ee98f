// What a screen reader learns of a dialog built from a template, through
// Qt's accessibility: the dialog is modal; radio buttons (also those drawn
// as push buttons) are radio buttons, children of the group box they choose
// in; an up-down control is a spin button with its buddy's number as value
// and its range, its arrows hidden; an indicator is a label whose name its
// procedure gives it. The rest are Qt's own, with the names of the template.
#pragma once

class QtDialog;

// Installs the interfaces once, before the first dialog is built.
void InstallDialogAccessibility();

// Tells screen readers of each up-down control's value when its buddy's
// number changes, stepped or typed; once the dialog's controls are built.
void ReportUpDownValues(QtDialog& dialog);
