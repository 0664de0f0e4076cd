#include "legacy/importfile.h"

#include "foundation/files/filenames.h"
#include "foundation/text/fill.h"
#include "legacy/filekinds.h"
#include "legacy/import/conversion.h"
#include "legacy/import/defaultparams.h"
#include "legacy/import/paramsdialog.h"
#include "legacy/reader/doc.h"

namespace {

QString UnableToLoad(const QString& path, const QString& reason)
{
    if (BioLegacyDataImport_IsOvExtension(CmnFileExtension(path))) {
        return CmnFill("Unable to load file - %1. Please check that the file is a valid pedigree database created "
                       "using Orvanel (any version between 3.23c and 5.20).",
                       reason);
    }
    return CmnFill("Unable to load file - %1. Please check that the file is a valid pedigree database created using "
                   "Quenmark (any version between 2.07a and 3.20).",
                   reason);
}

/// Nothing when the user cancels.
std::optional<CBioLegacyDataImportParams> AskForParams(CBioLegacyDataImport_OvDoc& doc, const QString& path,
                                                       QWidget* parent)
{
    CBioLegacyDataImportParams params;
    BioLegacyDataImportBuildDefaultParams(params, doc, BioRegFieldContextMasks());
    params.Exchange(false, path);

    CBioLegacyDataImportParamsDialog dialog(params, parent);
    if (dialog.DoModal() != QDialog::Accepted)
        return {};
    params = dialog.Params();
    params.Exchange(true, path);
    return params;
}

} // namespace

QString BioLegacyDataImport_ImportFile(CBioReg& reg, CCmnProgressDialog* progress, QStringList* messages,
                                       const QString& path, QIODevice& device, QWidget* parent)
{
    CBioLegacyDataImport_OvDoc doc;
    if (const QString error = BioLegacyDataImport_OpenDoc(doc, device); !error.isEmpty())
        return UnableToLoad(path, error);
    const std::optional<CBioLegacyDataImportParams> params = AskForParams(doc, path, parent);
    if (!params)
        return "Import cancelled";
    BioRegImportLegacyFile(reg, progress, messages, doc, *params);
    return {};
}
