#pragma once

#include "widgets/dialogs/dialog.h"

/// Offers the samples of a folder, usually one of the resources.
///
/// Each has a ".info" file: the lines "NAME shown name", "DATA file name" and optionally "SORT key", and a description
/// in HTML. The folder's "config.txt" may set TITLE, LABEL, WIDTHPERCENT and HEIGHTPERCENT, in lines "KEY=value".
class CCmnInbuiltSampleSelectDialog : public CCmnDialogEx
{
    Q_OBJECT

public:
    CCmnInbuiltSampleSelectDialog(const QString& folder, QWidget* parent);

    /// The data file; empty unless the dialog was accepted with a sample selected.
    const QString& ChosenPath() const { return m_chosenPath; }
    bool DoDataExchange(CCmnDataExchange* dx) override;

private:
    struct SSample
    {
        QString sortKey;
        QString name;
        QString dataFile;
        QString description;
    };

    static SSample ParseSample(const QStringList& lines);
    void ReadSamples();
    void CreateControls(const QString& label);
    void Slot_currentRowChanged_ListWidget(int row);
    void Slot_itemDoubleClicked_ListWidget() { accept(); }

    QString m_folder;
    QList<SSample> m_samples;
    QString m_chosenPath;
    CCmnListWidget* m_list;
    CCmnTextEdit* m_description;
};
