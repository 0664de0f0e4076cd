#pragma once

#include <QByteArray>
#include <QString>

#include <sys/resource.h>

/// The absolute path of a file of the repository, such as "tests/fixtures/kennel.ped".
QString SourcePath(const QString& relativePath);

/// Both fail the test when the file cannot be opened.
QByteArray ReadFile(const QString& path);
void WriteFile(const QString& path, const QByteArray& bytes);

/// While it lives, no file that this process writes grows past the size, as under `ulimit -f`. A write past it ends
/// the process, unless SIGXFSZ is ignored, as the program does at its start; then it fails with EFBIG.
class CFileSizeLimit
{
public:
    explicit CFileSizeLimit(rlim_t size);
    ~CFileSizeLimit();
    CFileSizeLimit(const CFileSizeLimit&) = delete;
    CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;

private:
    rlimit m_before{};
};

/// While it lives, nobody can create, rename or remove a name in the folder: its mode forbids writing, and for the
/// administrator, whom modes do not stop, the folder is marked immutable. Fails the test where it cannot.
class CUnwritableFolder
{
public:
    explicit CUnwritableFolder(QString path);
    ~CUnwritableFolder();
    CUnwritableFolder(const CUnwritableFolder&) = delete;
    CUnwritableFolder& operator=(const CUnwritableFolder&) = delete;

private:
    void SetImmutable(bool immutable) const;

    QString m_path;
};
