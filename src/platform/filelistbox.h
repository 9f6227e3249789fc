#pragma once

#include <QListWidget>
#include <QString>

// A file list box: the plain files of one folder, listed by name. It lists what a file list box lists by
// default: files only (no folders), every name ("*.*"), no hidden entries (names beginning with a dot),
// sorted by name without regard to case. The windows keep it hidden and read its entries by index.
namespace platform {

class FileListBox : public QListWidget {
    Q_OBJECT
  public:
    explicit FileListBox(QWidget* parent = nullptr);

    // The folder as the windows form its path (backslashes), without a closing separator.
    QString Path() const { return m_path; }
    // Sets the folder and reads it; a closing separator is dropped.
    void setPath(const QString& windowsPath);
    // Reads the folder's current contents again. A folder that does not exist or cannot be read lists
    // nothing.
    void Refresh();

    int ListCount() const { return count(); }
    // The name of entry index as stored on disk; empty outside 0 .. ListCount() - 1.
    QString List(int index) const;

  private:
    QString m_path;
};

}  // namespace platform
