#include "document/document.h"

QString CDocument::ImportFile(CCmnProgressDialog*, QString*, QStringList*, const QString&, QIODevice*,
                              CDocumentSettings*, QWidget*)
{
    return CmnInvalidFileFormatMessage();
}
