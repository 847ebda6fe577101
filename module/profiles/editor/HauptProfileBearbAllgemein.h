#pragma once
#include "platform/kit/Gehalten.h"
#include "module/profiles/editor/AllgTab.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/kit/ChildList.h"
#include "platform/kit/Gehalten.h"
#include "platform/settings/PageBindings.h"
#include "platform/settings/UserSettings.h"
#include <memory>

class T_Pac_View_ALU_HauptProfileBearbAllgemein;
class T_Pac_Ctrl_ALU_HauptProfileBearbAllgemein;

// The general tab of main profiles: master fields, picture, 3D template and the variants.
PX_PROFIL_TAB(T_Pac_ALU_HauptProfileBearbAllgemein, T_Pac_View_ALU_HauptProfileBearbAllgemein,
              T_Pac_Ctrl_ALU_HauptProfileBearbAllgemein, ALU_Tab::Befehle | ALU_Tab::Menue | ALU_Tab::StopLeer);

class T_Pac_Ctrl_ALU_HauptProfileBearbAllgemein : public T_Ctrl_Basis {
    PX_CLASS(T_Pac_Ctrl_ALU_HauptProfileBearbAllgemein)
public:
    enum {
        CMD_NEU = 1200, CMD_BEARBEITEN = 1202, CMD_HOCH = 1203, CMD_RUNTER = 1204, CMD_VARIANTE_NEU = 1206,
        CMD_LOESCHEN = 1207, CMD_SPEICHERN_UNTER = 1212, CMD_EXKLUSIV = 1214, CMD_DUPLIZIEREN = 1288,
        CMD_BEDINGUNGEN = 1298
    };
    T_Pac_Ctrl_ALU_HauptProfileBearbAllgemein(T_Uc_ALU_ProfileAllg* uc, T_Pac_Model_ALU_ProfAllg* model,
                                              T_Pac_View_ALU_HauptProfileBearbAllgemein* view, T_Pac_Basis* pac);

    PX_HOOKS(DispatchCommand, ValidateData, SaveData, RejectData)
    // The page read again (after a refused save): the fields as the model holds them.
    bool RefreshData() override;

    void Profilvariante_Anlegen(bool& changed);
    void Profilvariante_Bearbeiten(bool& changed);
    void Profilvariante_Dublizieren(bool& changed);
    void Profilvariante_Loeschen(bool& changed);
    void MoveElement(bool up, bool& changed);
    void ChooseBedingungen(bool& changed);
    void SetzeBedingungen_NeuAnlegen(T_Velmar_ProfilVariante& neu);
    void OnEdit_3DVorlage(T_Event& e);
    // The variant list's steps: the row a new or duplicated variant starts from, the dialog on
    // a variant, and the write after a deletion.
    int VarianteVorbereiten(int quelle);
    bool VariantenDialog(T_ALU_Element<T_Velmar_ProfilVariante>& variante, T_ALU_RowArt art);
    void NachLoeschen();

    // A duplicated variant waits for the save to get the source's variant tables.
    bool IsUebernahmeOffen() const { return m_uebernahme; }
    bool IsInValid() const { return !m_ucProfil || !m_viewAllg || !m_modelProfil; }
    void Destroy() { m_ucProfil = nullptr; m_viewAllg = nullptr; m_modelProfil = nullptr; }

private:
    // Runs the variant dialog on the model's chosen variant; true when it was confirmed.
    bool StarteVariantenDialog(bool duplizieren, bool neu);

    T_Uc_ALU_ProfileAllg* m_ucProfil;
    T_Pac_View_ALU_HauptProfileBearbAllgemein* m_viewAllg;
    T_Pac_Model_ALU_ProfAllg* m_modelProfil;
    bool m_uebernahme = false;
    // A deletion or the variant dialog wrote the profile since the page was read or saved: only
    // then does a reject write the state it goes back to.
    bool m_geschrieben = false;
    T_ID m_quelleID, m_kopieID;
};

class T_Pac_View_ALU_HauptProfileBearbAllgemein : public T_ALU_ViewBasis, public T_ALU_AllgTabStand {
    PX_CLASS(T_Pac_View_ALU_HauptProfileBearbAllgemein)
public:
    enum {
        ID_KURZBEZ = 3, ID_BEZEICHNUNG = 5, ID_AKTIV = 15, ID_ONLINE = 21, ID_KENNUNG = 23, ID_TYPNR = 27,
        ID_OPTKALK = 32, ID_GEWICHTSKLASSE = 29, ID_BILD = 18, ID_VARIANTEN = 14, ID_3DVORLAGE = 30,
        ID_BTN_NEU = 6, ID_BTN_BEARBEITEN = 8, ID_BTN_LOESCHEN = 9, ID_BTN_DUPLIZIEREN = 7, ID_BTN_HOCH = 10,
        ID_BTN_RUNTER = 11, ID_BTN_BEDINGUNGEN = 19
    };
    T_Pac_View_ALU_HauptProfileBearbAllgemein(T_Pac_Basis* pac, T_Pac_Model_ALU_ProfAllg* model, T_WidgetContainer* base);
    ~T_Pac_View_ALU_HauptProfileBearbAllgemein() override;

    PX_HOOKS(Create, CreatePacCommands, CreateMenuAndToolBar, RegisterEvents, UpdateModelData, Refresh, SetFocusOnPacWidget, SetPacWidgetAccessState, UpdateCommand, Update)

    void ZeigeFelder();
    void ZeigeBild();
    void ListeFuellen(bool changed);
    bool GibIndexForSelektItem(int& index) const;
    T_ListItemList GibSelektItemListe() const;
    void SetzeSelektItem(int index);
    void SelektNeuesItem();
    void ProfilVarianten_ToArchive();
    void ProfilVarianten_FromArchive();
    // What the model holds after a save is what a later reject goes back to.
    void StandGespeichert();
    void Bezeichnung_Aktualisieren();
    T_LStringW GetKurzbezeichnung() const;
    X_Blob GetT3TecBlob() const;
    void SetT3TecBlob(const X_Blob& vorlage, const X_Blob& bild);
    // Out of the data-changed state (a save that renamed the profile).
    void SetContentChanged() { T_View_Basis::SetContentChanged(false); }
    void EntferneSkizze();
    // The template, its picture and the rebate codes it gave, as the model holds them: a
    // template confirmed as it came or a sketch removed where there was none is no change.
    struct Skizze {
        X_Blob vorlage, bild;
        T_ID falzkzInn, falzkzAus;
        friend bool operator==(const Skizze&, const Skizze&) = default;
    };
    T_ALU_Gehalten<Skizze>& GetSkizze() { return m_skizze; }
    // The variant dialog wrote the profile with the template and picture the model holds: they
    // count as read, so a sketch stored there is not asked about again.
    void SkizzeGespeichert() {
        m_skizze.Gespeichert([](Skizze& gelesen, const Skizze& jetzt) { gelesen = jetzt; });
    }
    T_LStringW GetTextLiefervariante(int art) const;
    T_ListView* GetVariantenListe() const { return m_liste; }
    T_ALU_ChildList<T_Velmar_ProfilVariante>& Varianten() { return m_varianten; }
    // Before a command of the variant list: without a mark of change the page holds what it read.
    void VorAenderung() { m_gehalten.VorAenderung(); }
    bool IsInValid() const { return !m_base || !m_modelProfil || !GetCtrl(); }

private:
    void SetFormatAndValidator();
    T_ALU_ChildListArt<T_Velmar_ProfilVariante> VariantenArt();

    T_Pac_Model_ALU_ProfAllg* m_modelProfil;
    bool m_felderFaellig = true;
    // The combo boxes, bound by table.
public:
    T_PageBindings<T_Pac_Model_ALU_ProfAllg>* Bindungen() const { return m_bind.get(); }
private:
    std::unique_ptr<T_PageBindings<T_Pac_Model_ALU_ProfAllg>> m_bind;
    T_ListView* m_liste = nullptr;
    std::unique_ptr<T_Archive> m_snapshot;
    // What the last display showed, put back by a reject.
    X_Blob m_anzeigeVorlage, m_anzeigeBild;
    T_LStringW m_anzeigeKurzbez, m_anzeigeBezeichnung, m_anzeigeOnline, m_anzeigeKennung;
    int m_anzeigeAktiv = 0, m_anzeigeTypNr = 0;
    T_ID m_anzeigeGewichtsklasse;
    T_ALU_PartRows<T_Velmar_ProfilVariante> m_variantenRows;
    T_ALU_ChildList<T_Velmar_ProfilVariante> m_varianten;
    // The variants with their conditions, compound components and Ix values: a row moved down
    // and up again is no change, a condition changed in one variant is.
    std::vector<T_Velmar_ProfilVariante> GehalteneVarianten() const;
    T_ALU_Gehalten<std::vector<T_Velmar_ProfilVariante>> m_gehalten{*this, [this] { return GehalteneVarianten(); }};
    T_ALU_Gehalten<Skizze> m_skizze{*this, [this] {
        if (!m_modelProfil) return Skizze{};
        return Skizze{m_modelProfil->GetT3TecBlob(), m_modelProfil->GetT3PictureBlob(), m_modelProfil->GetFalzkzInn(),
                      m_modelProfil->GetFalzkzAus()};
    }};
};
