#include "program.h"

#include "analysis/highlightcombo.h"
#include "app/documentwidget.h"
#include "app/startup/globalsettings.h"
#include "app/startup/startup.h"
#include "document/document.h"
#include "foundation/settings/hiddenpreferences.h"
#include "foundation/settings/systemsettings.h"
#include "output/tables/exportcols.h"
#include "output/tables/regexport.h"
#include "output/tables/textwriters.h"
#include "register/indexlistmodel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTimer>
#include <QWizard>

namespace {

constexpr QSize kWindowSize(1300, 750);

template<class Widget, class Predicate>
Widget& FindVisible(const QWidget& window, Predicate matches)
{
    const QList<Widget*> widgets = window.findChildren<Widget*>();
    const auto found = std::ranges::find_if(widgets, [&](Widget* w) { return w->isVisible() && matches(*w); });
    Require(found != widgets.end(), QString("finding a ") + Widget::staticMetaObject.className());
    return **found;
}

} // namespace

void Require(bool condition, const QString& what)
{
    if (!condition)
        qFatal("The benchmark failed at: %s", qPrintable(what));
}

CProgram::CProgram()
{
    qApp->installEventFilter(this);
    CreateGlobalSettings();
    // Saving ends the first run, with its question for the species.
    CmnSystemSettings()->firstRun = false;
    SaveGlobalSettings();
    PrepareApplication();
    m_window = std::make_unique<CMainWindow>();
    m_window->show();
    m_window->resize(kWindowSize);
    Settle();
    m_firstHiddenPreferences = *CCmnHiddenPreferenceSettings::Instance();
}

CProgram::~CProgram()
{
    m_window.reset();
    DestroyGlobalSettings();
}

CBioReg& CProgram::Reg() const
{
    return *m_window->Document()->Reg();
}

bool CProgram::ChartShows(int recNo) const
{
    const auto& view = FindVisible<QGraphicsView>(*m_window, [](const QGraphicsView&) { return true; });
    return Reg().HasRecord(recNo) && std::ranges::any_of(view.items(), [&](QGraphicsItem* item) {
               const auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item);
               return text && text->toPlainText().contains(Reg().RecordName(recNo));
           });
}

void CProgram::Open(const QString& path)
{
    Require(m_window->DoFileOpen(path, ECmnOpenFlag::CloseConfirmed), "opening " + path);
    Settle();
}

void CProgram::Import(const QString& path, std::function<void()> onFinish, const QString& answer)
{
    m_onWizardFinish = std::move(onFinish);
    m_answer = answer;
    Open(path);
    Require(m_answer.isEmpty(), "answering the question at Finish");
}

void CProgram::Save(const QString& path)
{
    Require(m_window->DoFileSave(path, {}), "saving " + path);
    Settle();
}

void CProgram::ExportCsv(const QString& path, std::optional<int> inbreedingGenerations)
{
    CCmnRegExportCols cols{CCmnRegExportCols::Candidates(Reg())};
    if (inbreedingGenerations)
        Reg().SetInbreedingSettings({*inbreedingGenerations, CBioInbreedingSettings().decimals});
    else
        cols.fields.removeAll(kBioInbreedingField);
    Require(cols.fields.contains(kBioInbreedingField) == inbreedingGenerations.has_value(), "choosing the columns");
    WriteCsv(path, cols);
}

void CProgram::ExportInbreedingColumn(const QString& path, int generations)
{
    Reg().SetInbreedingSettings({generations, CBioInbreedingSettings().decimals});
    WriteCsv(path, CCmnRegExportCols{{kCmnRegIdField, kBioInbreedingField}});
}

void CProgram::WriteCsv(const QString& path, const CCmnRegExportCols& cols)
{
    CCmnImportExportCSVFormatBase format;
    format.deduced.PresetCommaQuoted();
    CCmnExportTableController_CSV controller(m_window.get());
    Require(controller.Open(path, {.deduced = {.charset = "UTF-8"}}, format), "creating " + path);
    CmnRegWriteExportTable(Reg(), controller, cols);
    Require(controller.Close(), "exporting " + path);
}

void CProgram::Close()
{
    if (!m_window->IsFileOpen())
        return;
    m_window->Document()->SetModified(false);
    m_window->DocumentWidget()->SetDocumentSettingsModified(false);
    m_window->DoFileClose();
    Settle();
}

void CProgram::ForgetFiles() const
{
    CmnSetHiddenPreferenceSettings(m_firstHiddenPreferences);
}

void CProgram::HighlightRepeatedAncestors()
{
    const auto isHighlight = [](const QComboBox& box) { return box.toolTip().startsWith("Highlight"); };
    BioHighlightComboSet(&FindVisible<QComboBox>(*m_window, isHighlight), EBioAncestorHighlight::Repeat);
    Require(m_window->DocumentWidget()->StickyState().pedigree->highlightMode == EBioAncestorHighlight::Repeat,
            "choosing the highlight");
    Settle();
}

void CProgram::ShowChartOf(int recNo)
{
    const auto names = [](const QAbstractItemView& view) { return qobject_cast<CCmnRegIndexListModel*>(view.model()); };
    auto& list = FindVisible<QAbstractItemView>(*m_window, names);
    list.setCurrentIndex(names(list)->index(names(list)->RowOfRecord(&Reg(), recNo)));
    Require(m_window->DocumentWidget()->StickyState().pedigree->subjectRecNo == recNo, "choosing an animal");
    Settle();
}

void CProgram::UpdateLookupLists() const
{
    for (const int fieldId : Reg().FieldsSettings().FormFieldOrder()) {
        if (const CCmnStringIndex* list = Reg().LookupList(fieldId))
            list->ApplyPendingChanges();
    }
}

/// A layout that was put off asks for painting, and the scene passes its changes to its view by another event.
void CProgram::Settle()
{
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round)
        QCoreApplication::processEvents();
}

bool CProgram::eventFilter(QObject* watched, QEvent* event)
{
    auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
    if (dialog && qobject_cast<QMessageBox*>(dialog) && !m_answer.isEmpty())
        QTimer::singleShot(0, dialog, [this, dialog] { Answer(dialog); });
    else if (dialog && !qobject_cast<QProgressDialog*>(dialog))
        QTimer::singleShot(0, dialog, [this, dialog] { FinishWizard(dialog); });
    return false;
}

void CProgram::FinishWizard(QDialog* dialog)
{
    auto* wizard = qobject_cast<QWizard*>(dialog);
    Require(wizard && m_onWizardFinish, "the unexpected window " + dialog->windowTitle());
    for (qsizetype page = 1; page < wizard->pageIds().size(); ++page)
        wizard->next();
    std::exchange(m_onWizardFinish, {})();
    wizard->button(QWizard::FinishButton)->click();
}

void CProgram::Answer(QDialog* dialog)
{
    const QList<QAbstractButton*> buttons = static_cast<QMessageBox*>(dialog)->buttons();
    const auto answer = std::ranges::find_if(
        buttons, [this](const QAbstractButton* button) { return QString(button->text()).remove('&') == m_answer; });
    Require(answer != buttons.end(), "finding the answer " + m_answer);
    m_answer.clear();
    (*answer)->click();
}
