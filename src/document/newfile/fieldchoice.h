#pragma once

#include "breeding/terminology.h"
#include "register/fields/precursor.h"

class CDocumentSettings;

/// The catalogue of optional animal fields for a new data file, and which of them the user has chosen.
class CDocumentSettingsParamsForNewDocument
{
public:
    enum FieldFlag {
        FieldFlag_Selected = 0x01,
        FieldFlag_NewColumn = 0x02, ///< The box that begins with this row begins a column of the dialog.
        FieldFlag_CatsDefault = 0x04,
        FieldFlag_DogsDefault = 0x08,
        FieldFlag_DetailsLayout = 0x10, ///< Prominent in the details window.
    };
    using FieldFlags = QFlags<FieldFlag>;

    struct CFieldDef
    {
        int section = 0; ///< With the position, the field's place in the windows.
        int position = 0;
        int id = 0; ///< Under which the choice is stored; not the id of the field that is created.
        FieldFlags flags;
        QString heading; ///< Of the box that begins with this row, if one does.
        CCmnRegUserFieldPrecursor precursor;
    };

    /// Stores or loads the choice. Rows that the store does not mention stay as they are.
    void Exchange(bool save);
    /// Also chooses the fields that suit the current species, unless the stored choice was made for it.
    void SelectSpeciesDefaults();
    /// Replaces the user fields by the chosen ones, numbered from 1 in the order of the catalogue.
    void ApplyToDocumentSettings(CDocumentSettings* settings) const;

    QList<CFieldDef> fields = Catalogue();

private:
    static QList<CFieldDef> Catalogue();
    QString Ids(bool selected) const;
    void SetSelected(const QString& ids, bool selected);

    EBioTerminology m_terminologyOnLastSave = EBioTerminology::Other;
};
