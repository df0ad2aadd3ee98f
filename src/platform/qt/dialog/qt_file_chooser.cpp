/*
 * Turns a request into a modal Qt file dialog, and its outcome into a UTF-8 path or nothing.
 */
#include "platform/qt/dialog/qt_file_chooser.h"

#include <QFileDialog>
#include <QFileInfo>

std::optional<std::string> RunFileChooser(QWidget* parent, const OpenFileRequest& request) {
    QFileDialog chooser(parent);
    QStringList filters;
    for (const FileFilter& filter : request.filters) filters << QString::fromUtf8(filter.name);
    chooser.setNameFilters(filters);
    // An index outside the list, such as 3 with three filters, leaves the dialog's own initial
    // choice.
    if (request.filterIndex >= 0 && request.filterIndex < filters.size())
        chooser.selectNameFilter(filters[request.filterIndex]);
    chooser.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    const QFileInfo initial(QString::fromStdString(request.initialFile));
    if (!request.initialFile.empty()) {
        // An absolute /a/b.txt opens /a with b.txt selected; a relative path gives only its file
        // name, its folders being dropped.
        if (initial.isAbsolute()) chooser.setDirectory(initial.absolutePath());
        chooser.selectFile(initial.fileName());
    }
    if (chooser.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = chooser.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    return chosen.front().toStdString();
}
