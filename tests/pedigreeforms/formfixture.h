#pragma once

#include "pedigreeforms/coversheet.h"
#include "pedigreeforms/defaulttheme.h"
#include "pedigreeforms/pedigree.h"
#include "pedigreeforms/trialmating.h"
#include "support/animals.h"
#include "support/formscene.h"

#include <gtest/gtest.h>

/// A register, a theme and a form that is built and kept current as the program does it on screen.
template<class Form, class Settings, class StickyState>
class TFormFixture : public testing::Test
{
protected:
    Form& Build()
    {
        form.reset();
        scene = std::make_unique<CFormScene>();
        sticky->InitFromReg(*reg);
        form = std::make_unique<Form>(QPointF(), kTestPage, kTestResolution, reg, settings, sticky, nullptr);
        form->CreateBoxes(source, scene->paper);
        form->SetTitlePrompt("Click to start");
        form->SetDividersEnabled(designMode);
        form->ApplyThemeElt({}, source, {});
        form->ApplyGrabs();
        form->ReapplyGrabs(0);
        form->Relayout();

        QObject::connect(form.get(), &CCmnForm::SignalDividerMoved, form.get(), &Form::BoxSplit);
        QObject::connect(reg.get(), &CCmnReg::RegRecordNotification, form.get(),
                         [this](CCmnReg*, int recNo, ECmnRegNotification notification) {
                             form->RecordNotification(recNo, notification);
                             form->Relayout();
                         });
        return *form;
    }

    const CCmnFormBox& Box(int id) const { return *form->Box(id); }
    const CCmnFormBox& Column(int generation) const { return *Box(form->ContentBoxId()).Children().at(generation); }
    const CCmnFormBox& Cell(int generation, int index) const { return *Column(generation).Children().at(index); }
    QString Title() const { return BoxText(Box(form->TitleBoxId())); }

    /// The boxes for which `test` holds: cells as "generation/index", any other as "box".
    QStringList BoxesWhere(const std::function<bool(const CCmnFormBox&)>& test) const
    {
        QStringList found;
        for (int id = 1; id <= form->BoxCount(); ++id) {
            if (!test(Box(id)))
                continue;
            const auto cell = form->FindAncestorCell(id);
            found << (cell ? QString("%1/%2").arg(cell->generation).arg(id - Cell(cell->generation, 0).Id()) : "box");
        }
        return found;
    }

    /// Drags the divider after `before` by that many dots, to the right or down.
    void DragDivider(const CCmnFormBox& before, const CCmnFormBox& after, double distance)
    {
        const bool sideBySide = before.Rect().top() == after.Rect().top();
        const QPointF between = (before.Rect().bottomRight() + after.Rect().topLeft()) / 2;
        scene->Drag(between, between + (sideBySide ? QPointF(distance, 0) : QPointF(0, distance)));
    }

    template<class Value>
    Value& Edit(const QString& key)
    {
        return theme.EditValue<Value>(key, BioRegDefaultTheme());
    }

    std::shared_ptr<CBioReg> reg = NewAnimalRegister();
    std::shared_ptr<Settings> settings = std::make_shared<Settings>();
    std::shared_ptr<StickyState> sticky = std::make_shared<StickyState>();
    CCmnTheme theme;
    const SCmnThemeSource source{theme, BioRegDefaultTheme()};
    bool designMode = false;
    std::unique_ptr<CFormScene> scene;
    std::unique_ptr<Form> form;
};

using PedigreeChart = TFormFixture<CBioRegPedigree, CBioRegPedigreeSettings, CBioRegPedigreeStickyState>;
using TrialMating = TFormFixture<CBioRegTrialMating, CBioRegTrialMatingSettings, CBioRegTrialMatingStickyState>;
using CoverSheet = TFormFixture<CBioRegCoverSheet, CBioRegCoverSheetSettings, CBioRegCoverSheetStickyState>;
