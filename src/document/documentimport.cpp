#include "breeding/animalreg.h"
#include "document/document.h"
#include "document/settings/documentsettings.h"
#include "foundation/files/filenames.h"
#include "legacy/filekinds.h"
#include "legacy/importfile.h"

QString CDocument::ImportFile(CCmnProgressDialog* progress, QString* /*notice*/, QStringList* messages,
                              const QString& path, QIODevice* file, CDocumentSettings* settings, QWidget* parent)
{
    const QString error = BioLegacyDataImport_IsLegacyExtension(CmnFileExtension(path))
                              ? BioLegacyDataImport_ImportFile(*m_reg, progress, messages, path, *file, parent)
                              : CmnInvalidFileFormatMessage();
    if (error.isEmpty())
        settings->fields = m_reg->FieldsSettings();
    return error;
}
