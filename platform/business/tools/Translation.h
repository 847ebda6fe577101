#pragma once
#include "platform/core/ProfApplication.h"
#include "platform/widgets/Widgets.h"

// Which languages the translation table is kept, exported or shown in; the dialogs change it.
class T_Std_TranslationSettingsListe {
public:
    struct Entry {
        T_LStringW code;
        T_LStringW name;
        bool chosen = false;
    };
    // Every offered language, none chosen: the starting point of a dialog.
    void SetLanguages(const T_String_Array& codes, const T_String_Array& names);
    void Choose(const T_LStringW& code, bool chosen);
    const std::vector<Entry>& GetEntries() const { return m_entries; }
    T_String_Array GetChosen() const;
    // The choice differs from the one the list was filled with.
    bool SettingsHaveChanged() const;
    // What the list was filled with counts as unchanged from now on.
    void MarkUnchanged();
private:
    std::vector<Entry> m_entries;
    std::vector<bool> m_loaded;
};

// The translation model of the product core: the translated texts of one manufacturer's master
// data, one row per record, field text and language, in the table "Uebersetzung".
class T_Pac_Model_StdTranslation : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_StdTranslation)
public:
    explicit T_Pac_Model_StdTranslation(IWorkSpace* ws) : T_Model_Basis(ws) {}
    void SetHerstellerListe(const T_ListItemList& rows) { m_herstellerListe = rows; }
    const T_ListItemList& GetHerstellerListe() const { return m_herstellerListe; }
    void SetHersteller(const T_ID& id, const T_LStringW& kurzbez) { m_herstellerId = id; m_hersteller = kurzbez; }
    const T_ID& GetHerstellerID() const { return m_herstellerId; }
    const T_LStringW& GetHersteller() const { return m_hersteller; }
    T_Std_TranslationSettingsListe& GetSettingsListe() { return m_settings; }
    // The file of an export or import; the dialogs set it.
    void SetDatei(const T_LStringW& f) { m_datei = f; }
    const T_LStringW& GetDatei() const { return m_datei; }

    // Each one runs in one transaction and reports false with the reason in GetErrors().
    // A row for every text of the manufacturer's records in every chosen language; texts of
    // records whose original changed are kept, their original is brought up to date.
    bool DoTranslationUpdate();
    // The manufacturer's rows in the chosen languages as a tab-separated file.
    bool DoTranslationExport();
    // Texts from such a file; every line must name an existing row, else nothing is taken.
    bool DoTranslationImport();
    // Empty texts of the manufacturer take the text another row has for the same original.
    bool DoTranslationTransfer();
    // Keeps the chosen languages for the next dialogs.
    bool DoSettingsUpdate();
    // The languages kept by DoSettingsUpdate (all offered ones chosen when none were kept).
    void LoadSettings(const T_String_Array& codes, const T_String_Array& names);

private:
    bool Run(const std::function<bool(IWorkSpace&, T_Error&)>& work);
    T_ListItemList m_herstellerListe;
    T_ID m_herstellerId;
    T_LStringW m_hersteller;
    T_Std_TranslationSettingsListe m_settings;
    T_LStringW m_datei;
};

// The translation dialogs: each shows the model and confirms its action.
class T_Pac_StdTranslationDialog : public T_Pac_Basis {
    PX_CLASS(T_Pac_StdTranslationDialog)
public:
    enum { ID_HERSTELLER = 1, ID_SPRACHEN = 2, ID_DATEI = 3, ID_DATEI_WAEHLEN = 4 };
    T_Pac_StdTranslationDialog(T_PacRunMode* mode, T_Pac_Basis* parent, T_Pac_Model_StdTranslation* model,
                               const T_LStringW& panelKey, bool withLanguages, bool withFile, bool saveFile);
    T_Pac_Model_StdTranslation* GetModel() const { return m_model; }
private:
    T_Pac_Model_StdTranslation* m_model;
};

#define PX_TRANSLATION_DIALOG(Name, Panel, Languages, File, Save)                                   \
    class Name : public T_Pac_StdTranslationDialog {                                                \
        PX_CLASS(Name)                                                                              \
    public:                                                                                         \
        Name(T_PacRunMode* mode, T_Pac_Basis* parent, T_Pac_Model_StdTranslation* model)           \
            : T_Pac_StdTranslationDialog(mode, parent, model, Panel, Languages, File, Save) {}      \
    };
PX_TRANSLATION_DIALOG(T_Pac_StdTranslationUpdate, L"STD_TRANSLATION_UPDATE", true, false, false)
PX_TRANSLATION_DIALOG(T_Pac_StdTranslationExport, L"STD_TRANSLATION_EXPORT", true, true, true)
PX_TRANSLATION_DIALOG(T_Pac_StdTranslationImport, L"STD_TRANSLATION_IMPORT", false, true, false)
PX_TRANSLATION_DIALOG(T_Pac_StdTranslationTransfer, L"STD_TRANSLATION_TRANSFER", false, false, false)
PX_TRANSLATION_DIALOG(T_Pac_StdTranslationSettings, L"STD_TRANSLATION_SETTINGS", true, false, false)
#undef PX_TRANSLATION_DIALOG
