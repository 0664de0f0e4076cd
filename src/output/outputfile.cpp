#include "output/outputfile.h"

#include "foundation/text/fill.h"
#include "widgets/messages/messagebox.h"

#include <QSaveFile>

CCmnOutputFile::CCmnOutputFile(const QString& path)
{
    // A device or a pipe is written to, never replaced.
    if (const QFileInfo info(path); info.exists() && !info.isFile()) {
        m_file = std::make_unique<QFile>(path);
        return;
    }
    auto file = std::make_unique<QSaveFile>(path);
    file->setDirectWriteFallback(true);
    m_file = std::move(file);
}

bool CCmnOutputFile::Open()
{
    return m_file->open(QIODevice::WriteOnly);
}

bool CCmnOutputFile::Commit()
{
    if (m_file->error() != QFileDevice::NoError || !m_file->flush())
        return false;
    if (auto* file = qobject_cast<QSaveFile*>(m_file.get()))
        return file->commit();
    m_file->close();
    return m_file->error() == QFileDevice::NoError;
}

QString CmnWriteOutputFile(const QString& path, const QByteArray& bytes)
{
    CCmnOutputFile file(path);
    const bool written = file.Open() && file.Device()->write(bytes) == bytes.size() && file.Commit();
    return written ? QString() : file.ErrorString();
}

bool CmnReportExport(QWidget* parent, const QString& path, const QString& failureReason)
{
    if (!failureReason.isEmpty())
        CmnShowMessage(QMessageBox::Warning, parent, {},
                       CmnFill("Failed to export to '%1'", QDir::toNativeSeparators(path)),
                       {.informativeText = failureReason});
    return failureReason.isEmpty();
}
