#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh temporary program folder that the platform layer points at for the life of the object. Given a
// name, the program folder is a folder of that name inside the temporary one, so that its own path can
// hold any character a folder name may ("odd\dir").
class ProgramFolder {
  public:
    explicit ProgramFolder(const QString& name = QString());
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    QString path() const { return m_path; }
    // Absolute path of a file below the folder ("aeroporti/LIRF/Aeroporto/LIRF.txt").
    QString file(const QString& relative) const;
    // Writes bytes to a file below the folder, creating its folders.
    void write(const QString& relative, const QByteArray& bytes) const;
    QByteArray read(const QString& relative) const;
    // Copies a file or folder tree from the sample program folder in data/.
    void copyFromData(const QString& relative) const;
    // Makes the folder an installed program folder: the whole sample program folder and a copy of the
    // executable, whose path it returns (empty when it could not be copied). The program takes the
    // executable's folder for its own.
    QString installProgram(const QString& executable) const;
    // Beside a named folder, the folders that a misreading of its name would reach, each sorting before
    // it and holding a Decoy.lng and an airport DECOY: the name with its backslashes as separators, with
    // its wildcards and brackets matched by other characters, and with its letters upper-cased.
    void makeDecoys() const;

  private:
    QTemporaryDir m_dir;
    QString m_name;
    QString m_path;
    QString m_previous;
    QString m_set;  // the program folder as this one made it
};

// For a data function: the column "name" and one row per program folder name that holds a character that
// paths or patterns give a meaning to elsewhere: backslashes (inside the name and at its end), the
// wildcards, brackets and a blank.
void addOddProgramFolderNames();

// A text of a program folder's language file: that of the given language, or, with none given, of the
// language that the folder's LangSetting.ini stores; empty when there is none.
QString languageText(const QString& folder, const QString& section, const QString& key,
                     const QString& language = QString());
