#include "fuzz/exercise.h"

#include "breeding/animalreg.h"
#include "document/file/documentfile.h"
#include "support/files.h"

#include <QBuffer>
#include <QTemporaryDir>

namespace {

constexpr int kRenderedAnimals = 8;
/// What qUncompress() expects before a zlib stream: a guess at the inflated size.
const QByteArray kSizeGuess("\0\1\0\0", 4);

} // namespace

QString ScratchFile(const QString& name, const QByteArray& bytes)
{
    static const QTemporaryDir folder;
    WriteFile(folder.filePath(name), bytes);
    return folder.filePath(name);
}

QByteArray InflatedFile(CDocument& document, const CDocumentSettings& settings)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    if (const QString error = WriteDocument(file, document, settings); !error.isEmpty())
        qFatal("The document cannot be saved: %s", qPrintable(error));
    return qUncompress(kSizeGuess + file.data());
}

void ExerciseRegister(const CBioReg& reg)
{
    reg.PedigreeProblemsForRecord({.allAnimals = true}, 0);
    const QList<int> fieldIds = reg.KeyFieldIds() + reg.FieldsSettings().FormFieldOrder();
    for (const int recNo : reg.RecordIds().mid(0, kRenderedAnimals))
        reg.RenderRecordFields(recNo, fieldIds, {});
    for (const int fieldId : fieldIds)
        reg.LookupList(fieldId);
    reg.FieldsSettings().DetailsLayout();
}
