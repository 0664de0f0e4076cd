#include "breeding/animalreg.h"
#include "document/file/documentfile.h"
#include "fuzz/exercise.h"
#include "fuzz/targets.h"
#include "output/printing/printer.h"
#include "pedigreeforms/defaulttheme.h"
#include "support/formscene.h"

namespace {

constexpr double kPictureWidth = 200;
constexpr int kSizePrefixLength = 4;

SOpenedDocument Open(const QByteArray& inflated)
{
    return OpenDocumentFile(ScratchFile("input.ped", qCompress(inflated, 0).mid(kSizePrefixLength)));
}

template<class Form, class StickyState, class Settings>
void Draw(const SOpenedDocument& opened, const TSharedPart<Settings>& settings)
{
    const auto sticky = std::make_shared<StickyState>();
    sticky->InitFromReg(*opened.document->Reg());
    if constexpr (requires { sticky->highlightMode; })
        sticky->highlightMode = EBioAncestorHighlight::Repeat;

    const auto printer = CmnCreateConfiguredPrinter(*opened.settings.printParams, settings->Orientation);
    const QSizeF page = printer->pageLayout().paintRect(QPageLayout::Inch).size() * kTestResolution.width();
    const SCmnThemeSource source{opened.settings.themes->Current(), BioRegDefaultTheme()};
    CFormScene scene(page);
    Form form({}, page, kTestResolution, opened.document->Reg(), settings, sticky, nullptr);
    form.CreateBoxes(source, scene.paper);
    form.SetDividersEnabled(true);
    form.ApplyThemeElt({}, source, {});
    form.ApplyGrabs();
    form.ReapplyGrabs(0);
    form.Relayout();
    scene.Picture(kPictureWidth / std::max(page.width(), page.height()));
}

/// Whatever opens must still open once it has been saved.
void SaveAndReopen(const SOpenedDocument& opened)
{
    const SOpenedDocument reopened = Open(InflatedFile(*opened.document, opened.settings));
    if (!reopened.document || !reopened.notice.isEmpty())
        qFatal("The saved file does not open: %s", qPrintable(reopened.error + reopened.notice));
}

} // namespace

bool RunDataFile(const QByteArray& input)
{
    const SOpenedDocument opened = Open(input);
    if (!opened.document)
        return false;
    opened.document->ApplyDocumentSettings(opened.settings, true);
    ExerciseRegister(*opened.document->Reg());
    Draw<CBioRegPedigree, CBioRegPedigreeStickyState>(opened, opened.settings.pedigree);
    Draw<CBioRegTrialMating, CBioRegTrialMatingStickyState>(opened, opened.settings.trialMating);
    Draw<CBioRegCoverSheet, CBioRegCoverSheetStickyState>(opened, opened.settings.coverSheet);
    SaveAndReopen(opened);
    return opened.notice.isEmpty();
}
