/*
 * Fills a list widget with one folder's plain files; setPath stores the folder and Refresh
 * rebuilds the entries from it.
 */
#include "platform/filelistbox.h"

#include "platform/dirlist.h"
#include "platform/paths.h"

namespace platform {

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void FileListBox::setPath(const QString& windowsPath) {
    QString path = windowsPath;
    // The last character stays, so a lone "\" remains a path.
    while (path.size() > 1 && (path.endsWith(QLatin1Char('\\')) || path.endsWith(QLatin1Char('/'))))
        path.chop(1);
    m_path = path;
    Refresh();
}

void FileListBox::Refresh() {
    clear();
    if (m_path.isEmpty()) return;
    addItems(listByPattern(joinPath(m_path, QStringLiteral("*.*")), ListFiles));
}

QString FileListBox::List(int index) const {
    const QListWidgetItem* entry = item(index);
    // item gives null outside the list.
    return entry ? entry->text() : QString();
}

}  // namespace platform
