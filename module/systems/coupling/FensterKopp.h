#pragma once
#include "module/systems/sash_parts/ZusatzProfSeite.h"
#include "platform/business/systems/KoppSystem.h"
#include "platform/kit/Named.h"
#include "platform/kit/NamedEditor.h"
#include "platform/kit/AllgTab.h"
#include "platform/kit/Aktivierung.h"
#include "platform/kit/Gehalten.h"
#include "platform/kit/PermissionTab.h"
#include "platform/kit/SaveAsDialog.h"
#include "platform/kit/SystemEditor.h"
#include "platform/kit/UebernahmeDialog.h"

// The window coupling systems of a profile group: explorer list and editor frame (the kit's
// system editor), general tab and create dialog, coupling table with its two row dialogs,
// permitted profiles (the kit's permission tab), add-on profiles (the systems' add-on pages),
// save-as, activation in outer-frame systems (the kit's activation dialog) and take-over.
namespace ALU_Kopp {
// Create and save-as run the activation after, when construction safety is on and there are
// outer-frame systems to choose from.
PX_SYSTEM_STEPS(T_Uc_ALU_FensterKopp, T_Pac_Model_ALU_FensterKopp);
void Aktivieren(T_Pac_Basis* parent);
// Runs the take-over dialog onto the systems given (the content list's selected rows).
void Uebernehmen(T_Pac_Basis* parent, const T_SList<T_ID>& ziele);
// Permits the system just made in the outer-frame systems given, in one transaction.
bool SerBldZulKoppSystemUpdaten(T_Pac_Model_ALU_FensterKopp& m, const std::vector<T_ID>& ziele);
// The texts of a frame row's usage (1 left/top, 2 right/bottom) and evaluation (1, 2).
T_LStringW GetTextVerwendung(int verwendung);
T_LStringW GetTextAuswertung(int auswertung);
// Which coupling profiles the row dialog offers: by the row itself (decisive 19, variable
// width 20, any other 21).
int ProfilFilter(const T_Velmar_KoppTab_Kopplung& row);
}  // namespace ALU_Kopp

using T_ALU_KoppModel = T_Pac_Model_ALU_FensterKopp;

// ---- editor frame and explorer

PX_NAMED_SYSTEM_EDITOR(T_Pac_ALU_FensterKopp, T_Pac_View_ALU_FensterKopp, T_Pac_Ctrl_ALU_FensterKopp, ALU_Kopp);

PX_NAMED_EXPLORER_CTRL(T_Pac_Ctrl_ALU_FensterKoppDetail, NeuSystemAllgAnlegen, SystemBearbeiten, SystemLoeschen);
PX_NAMED_SYSTEM_EXPLORER(T_Pac_ALU_FensterKoppDetail, T_Pac_View_ALU_FensterKoppDetail, T_Pac_Ctrl_ALU_FensterKoppDetail, ALU_Kopp);

// ---- general tab and create dialog: the same fields

class T_ALU_KoppAllgView : public T_ALU_AllgTabView {
    PX_CLASS(T_ALU_KoppAllgView)
public:
    enum { ID_KURZBEZ = 4, ID_BEZEICHNUNG = 5, ID_AKTIV = 6, ID_ONLINE = 7, ID_VORLAGE = 8, ID_LAGE = 9, ID_DRUCKTEXT = 11, ID_LAGE_NEU = 11 };
    T_ALU_KoppAllgView(T_Pac_Basis* pac, T_ALU_KoppModel* model, T_WidgetContainer* base, bool anlegen);
    static const T_ALU_AllgTabArt& TabArt();
    PX_HOOKS(Create, Refresh, UpdateModelData, SetPacWidgetAccessState, Update, RegisterEvents)
    KoppsysImport3D* GetKoppsysImport3D() { return &m_vorlage; }
    void SetChooseButton_Vorlage(const T_LStringW& text);

protected:
    T_ComboBox* Lage() const { return GetComboBox(m_anlegen ? ID_LAGE_NEU : ID_LAGE); }
    T_ALU_KoppModel* m_modell;
    KoppsysImport3D m_vorlage;
};

PX_NAMED_ALLG_TAB(T_Pac_ALU_FensterKoppBearbeiten, T_Pac_View_ALU_FensterKoppBearbeiten, T_Pac_Ctrl_ALU_FensterKoppBearbeiten, T_ALU_KoppAllgView,
                  T_ALU_KoppModel, T_Uc_ALU_FensterKopp, DispatchCommand, SaveData, RejectData);

PX_NAMED_VIEW(T_Pac_View_ALU_FensterKoppAnlegen, T_ALU_KoppAllgView, true);
class T_Pac_Ctrl_ALU_FensterKoppAnlegen : public T_ALU_ModelCtrl<T_ALU_KoppModel, T_Uc_ALU_FensterKopp> {
    PX_CLASS(T_Pac_Ctrl_ALU_FensterKoppAnlegen)
public:
    T_Pac_Ctrl_ALU_FensterKoppAnlegen(T_Uc_ALU_FensterKopp* uc, T_ALU_KoppModel* m, T_Pac_View_ALU_FensterKoppAnlegen* v, T_Pac_Basis* pac)
        : T_ALU_ModelCtrl(uc, m, v, pac), m_sicht(v) {}
    PX_HOOKS(ValidateData, SaveData)
    void OnChoose_3DVorlage();

private:
    T_Pac_View_ALU_FensterKoppAnlegen* m_sicht;
};
class T_Pac_ALU_FensterKoppAnlegen
    : public T_ALU_AnlegenAgent<T_Uc_ALU_FensterKopp, T_Pac_View_ALU_FensterKoppAnlegen, T_Pac_Ctrl_ALU_FensterKoppAnlegen, T_ALU_KoppModel> {
    PX_CLASS(T_Pac_ALU_FensterKoppAnlegen)
public:
    T_Pac_ALU_FensterKoppAnlegen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& gruppe);
    ~T_Pac_ALU_FensterKoppAnlegen() override;
    T_LStringW GebeKurzbezeichnung() const { return m_gespeichert ? T_ALU_AnlegenAgent::GebeKurzbezeichnung() : T_LStringW(); }
    bool IsSerieBldvorhanden() const { return m_modell && m_modell->IsSerieBldvorhanden(); }

private:
    T_ID m_gruppeVorher;
};

// ---- coupling table and its row dialogs

class T_Pac_View_ALU_FensterKoppTabelle : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_FensterKoppTabelle)
public:
    enum { ID_BILD = 1, ID_RAHMEN_BEARB = 3, ID_RAHMEN = 5, ID_KOPP_BEARB = 7, ID_KOPPLUNG = 9, ID_VORLAGE = 10, ID_BREITE = 12 };
    enum { CMD_RAHMEN = 1210, CMD_KOPPLUNG = 1218, CMD_BEARBEITEN = 1202 };
    T_Pac_View_ALU_FensterKoppTabelle(T_Pac_Basis* pac, T_ALU_KoppModel* model, T_WidgetContainer* base);
    ~T_Pac_View_ALU_FensterKoppTabelle() override;
    PX_HOOKS(Create, InitEnumData, CreatePacCommands, CreateMenuAndToolBar, RegisterEvents, Refresh, UpdateModelData, Update, UpdateCommand, SetPacWidgetAccessState, SetFocusOnPacWidget, LoadUserData, SaveUserData)

    void ListeFuellen();
    void ListeFuellen_Rahmen();
    void ListeFuellen_Kopplung();
    void UpdateRahmen();
    void UpdateKopplung();
    // Merges a template into the rows: what the user set by hand survives by 3D code.
    void SetzeKopplungen(const KoppsysImport3D& vorlage);
    void SetzeRahmen(const KoppsysImport3D& vorlage);
    void SetT3TecBlob(const X_Blob& blob3D, const X_Blob& bild);
    void ZeigeBild();
    bool GibIndexFuerSelektItem(int& index) const;
    bool GibIndexFuerSelektItemKopp(int& index) const;
    void SetzeFokusOnListitemKopp(int& index);
    void SetzeFokusOnListitem(int& index);
    // Whether the user chose in the frame rows after the coupling rows.
    bool HasListviewRahmenTheFocus() const;
    void EntferneItem(int index);
    int GibAnzahlListeKopp() const;
    T_ListView* Rahmenliste() const { return Get<T_ListView>(ID_RAHMEN); }
    T_ListView* Kopplungsliste() const { return Get<T_ListView>(ID_KOPPLUNG); }
    bool IstNeuLadenVorgemerkt() const { return m_neuLaden; }

    // The rows, the width and the template with its picture, as the page holds them.
    struct Tabelle {
        std::vector<T_Velmar_KoppTab_Rahmen> rahmen;
        std::vector<T_Velmar_KoppTab_Kopplung> kopplung;
        double breite = 0;
        X_Blob bild, blob3D;
        friend bool operator==(const Tabelle&, const Tabelle&) = default;
    };
    Tabelle Gehalten() const;
    // A row dialog confirmed as it came, a template merged to the same rows: no change.
    T_ALU_Gehalten<Tabelle> m_gehalten{*this, [this] { return Gehalten(); }};

private:
    T_ALU_KoppModel* m_modell;
    bool m_neuLaden = true;
    X_Blob m_bild, m_blob3D;
};
class T_Pac_Ctrl_ALU_FensterKoppTabelle : public T_ALU_SichtCtrl<T_ALU_KoppModel, T_Pac_View_ALU_FensterKoppTabelle, T_Uc_ALU_FensterKopp> {
    PX_CLASS(T_Pac_Ctrl_ALU_FensterKoppTabelle)
public:
    using T_ALU_SichtCtrl::T_ALU_SichtCtrl;
    bool PreDispatchCommand(int) override { return true; }
    PX_HOOKS(DispatchCommand, SaveData, RejectData)
    bool RefreshData() override { return !IsInValid() && m_modell->ReloadData(); }
    void TabelleBearbeiten(bool& changed);
    void TabelleBearbeitenKopp(bool& changed);
    void OnEdit_3DVorlage();
};
PX_NAMED_PAGE(T_Pac_ALU_FensterKoppTabelle, T_Uc_ALU_FensterKopp, T_Pac_View_ALU_FensterKoppTabelle, T_Pac_Ctrl_ALU_FensterKoppTabelle, ALU_Agent::Befehle | ALU_Agent::Menue | ALU_Agent::StopLeer);

// A coupling-table row dialog's controller: the dialog edits the row in place; a cancel puts
// back the one row it changed, nothing else of the shared model.
template <class View, class Rec> class T_ALU_KoppZeileCtrl : public T_ALU_SichtCtrl<T_ALU_KoppModel, View, T_Uc_ALU_FensterKopp> {
    using Basis = T_ALU_SichtCtrl<T_ALU_KoppModel, View, T_Uc_ALU_FensterKopp>;

public:
    T_ALU_KoppZeileCtrl(T_Uc_ALU_FensterKopp* uc, T_ALU_KoppModel* m, View* v, T_Pac_Basis* pac)
        : Basis(uc, m, v, pac), m_vorher(v && v->Record() ? *v->Record() : Rec()) {}
    bool PreDispatchCommand(int) override { return true; }
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    bool SaveData() override { return !this->IsInValid(); }
    bool RejectData() override {
        if (this->IsInValid()) return false;
        if (this->m_sicht->Record()) *this->m_sicht->Record() = m_vorher;
        return true;
    }
    bool RefreshData() override { return !this->IsInValid(); }

private:
    Rec m_vorher;
};

// The frame-row dialog: only the evaluation is the user's.
class T_Pac_View_ALU_FensterKopp_RahmenBearb : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_FensterKopp_RahmenBearb)
public:
    enum { ID_PROFIL_BEZ = 3, ID_PROFIL = 4, ID_AUSWERTUNG = 6, ID_VERWENDUNG = 8 };
    T_Pac_View_ALU_FensterKopp_RahmenBearb(T_Pac_Basis* pac, T_ALU_KoppModel* model, T_WidgetContainer* base, T_Velmar_KoppTab_Rahmen* rec)
        : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_rec(rec) {}
    PX_HOOKS(Create, Refresh, UpdateModelData, SetPacWidgetAccessState, SetFocusOnPacWidget)
    void LoadUserData() override { LoadDialogPlacement(L"DLG_FENSTERKOPPTABBEARB"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_FENSTERKOPPTABBEARB"); }
    T_ID GibProfilID() const;
    void SetzeProfilbezeichnung(const T_LStringW& kurz);
    T_Velmar_KoppTab_Rahmen* Record() const { return m_rec; }

private:
    T_ALU_KoppModel* m_modell;
    T_Velmar_KoppTab_Rahmen* m_rec;
    T_ALU_Gehalten<std::vector<T_LStringW>> m_gehalten{*this, [this] { return ALU_Gezeigt(*this, {ID_AUSWERTUNG}); }, {ID_AUSWERTUNG}};
};
PX_NAMED(T_Pac_Ctrl_ALU_FensterKopp_RahmenBearb, T_ALU_KoppZeileCtrl<T_Pac_View_ALU_FensterKopp_RahmenBearb, T_Velmar_KoppTab_Rahmen>);
// Made (runMode, parent, row).
PX_NAMED_DIALOG(T_Pac_ALU_FensterKopp_RahmenBearb, T_Uc_ALU_FensterKopp, T_Pac_View_ALU_FensterKopp_RahmenBearb, T_Pac_Ctrl_ALU_FensterKopp_RahmenBearb, 0);

// The coupling-row dialog: profile, the two corner connections, active and loose.
class T_Pac_View_ALU_FensterKopp_KopplungBearb : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_FensterKopp_KopplungBearb)
public:
    enum { ID_PROFIL_BEZ = 3, ID_PROFIL = 4, ID_ART = 7, ID_LU = 9, ID_RO = 10, ID_AKTIV = 12, ID_LOSE = 16, ID_MASSGEBEND = 17, ID_VARBREITE = 18 };
    T_Pac_View_ALU_FensterKopp_KopplungBearb(T_Pac_Basis* pac, T_ALU_KoppModel* model, T_WidgetContainer* base, T_Velmar_KoppTab_Kopplung* rec)
        : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_rec(rec) {}
    PX_HOOKS(Create, RegisterEvents, Refresh, UpdateModelData, SetPacWidgetAccessState, SetFocusOnPacWidget)
    void LoadUserData() override { LoadDialogPlacement(L"DLG_FENSTERKOPPTABBEARB"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_FENSTERKOPPTABBEARB"); }
    void SetzeProfilbezeichnung(const T_LStringW& kurz);
    void SetzeTextChooseButtonEvkvbLU(const T_LStringW& text);
    void SetzeTextChooseButtonEvkvbRO(const T_LStringW& text);
    T_ID GibProfilID() const;
    T_Velmar_KoppTab_Kopplung* Record() const { return m_rec; }

private:
    T_ALU_KoppModel* m_modell;
    T_Velmar_KoppTab_Kopplung* m_rec;
    bool m_gezeigt = false;
    // The chosen profile and connections and the boxes: a choice taken back is no change.
    std::vector<int> Gezeigt() const { return {ID_PROFIL, ID_LU, ID_RO, ID_AKTIV, ID_LOSE, ID_MASSGEBEND, ID_VARBREITE}; }
    T_ALU_Gehalten<std::vector<T_LStringW>> m_gehalten{*this, [this] { return ALU_Gezeigt(*this, Gezeigt()); }, Gezeigt()};
};
class T_Pac_Ctrl_ALU_FensterKopp_KopplungBearb
    : public T_ALU_KoppZeileCtrl<T_Pac_View_ALU_FensterKopp_KopplungBearb, T_Velmar_KoppTab_Kopplung> {
    PX_CLASS(T_Pac_Ctrl_ALU_FensterKopp_KopplungBearb)
public:
    using T_ALU_KoppZeileCtrl::T_ALU_KoppZeileCtrl;
    void OnButtonSelectProfile();
    void OnButtonSelectEckvbLU();
    void OnButtonSelectEckvbRO();
    bool HoleEckverbindung(T_LStringW& code);
};
// Made (runMode, parent, row).
PX_NAMED_DIALOG(T_Pac_ALU_FensterKopp_KopplungBearb, T_Uc_ALU_FensterKopp, T_Pac_View_ALU_FensterKopp_KopplungBearb, T_Pac_Ctrl_ALU_FensterKopp_KopplungBearb, 0);

// ---- permitted profiles: the kit's permission tab

namespace ALU_Kopp {
const T_ALU_PermissionArt<T_ALU_KoppModel>& ZulProfArt();
const T_ALU_ZusProfArt& ZusatzprofilArt();
const T_ALU_AktivierenArt<T_ALU_KoppModel>& AktivierenArt();
}  // namespace ALU_Kopp

using T_Pac_View_ALU_FensterKoppZulProf = T_ALU_PermissionView<T_ALU_KoppModel>;
using T_Pac_Ctrl_ALU_FensterKoppZulProf = T_ALU_PermissionCtrl<T_ALU_KoppModel, T_Uc_ALU_FensterKopp>;
PX_NAMED_BUILT(T_Pac_ALU_FensterKoppZulProf, T_ALU_PermissionTab<T_Uc_ALU_FensterKopp, &ALU_Kopp::ZulProfArt>);

// ---- add-on profiles: the systems' add-on pages on the coupling rows

PX_NAMED_ZUSPROF_TAB(T_Pac_ALU_FenKoppZusatzProf, T_Pac_View_ALU_FenKoppZusatzProf, T_Pac_Ctrl_ALU_FenKoppZusatzProf, T_Uc_ALU_FensterKopp,
                     ALU_Kopp::ZusatzprofilArt());
PX_NAMED_ZUSPROF_DIALOG(T_Pac_ALU_FenkoppZusatzProfilBearbeiten, T_Pac_View_ALU_FenkoppZusatzProfilBearbeiten,
                        T_Pac_Ctrl_ALU_FenkoppZusatzProfilBearbeiten, T_Uc_ALU_FensterKopp, ALU_Kopp::ZusatzprofilArt());

// ---- save as

PX_NAMED(T_Pac_View_ALU_FensterKoppSaveAs, T_ALU_SaveAsView);
PX_NAMED(T_Pac_Ctrl_ALU_FensterKoppSaveAs, T_ALU_SaveAsCtrl);
class T_Pac_ALU_FensterKoppSaveAs : public T_ALU_SaveAsAgent<T_Pac_View_ALU_FensterKoppSaveAs, T_Pac_Ctrl_ALU_FensterKoppSaveAs> {
    PX_CLASS(T_Pac_ALU_FensterKoppSaveAs)
public:
    T_Pac_ALU_FensterKoppSaveAs(T_PacRunMode* runMode, T_Pac_Basis* parent);
    // The new short name; empty when cancelled or not copied.
    T_LStringW GibKurzbezeichnung() const { return m_kopiert ? T_ALU_SaveAsAgent::GibKurzbezeichnung() : T_LStringW(); }

private:
    bool m_kopiert = false;
};

// ---- activation in outer-frame systems: the kit's activation dialog

using T_Pac_View_ALU_FennKoppAktivieren = T_ALU_AktivierenView<T_ALU_KoppModel>;
using T_Pac_Ctrl_ALU_FennKoppAktivieren = T_ALU_AktivierenCtrl<T_ALU_KoppModel, T_Uc_ALU_FensterKopp>;
PX_NAMED_BUILT(T_Pac_ALU_FennKoppAktivieren, T_ALU_Aktivieren<T_Uc_ALU_FensterKopp, &ALU_Kopp::AktivierenArt>);

// ---- take-over

class T_Pac_View_ALU_KoppUebernehmen : public T_ALU_UebernahmeView {
    PX_CLASS(T_Pac_View_ALU_KoppUebernehmen)
public:
    enum { ID_ZULPROF = 4, ID_ZUSATZ = 5 };
    T_Pac_View_ALU_KoppUebernehmen(T_Pac_Basis* pac, T_ALU_KoppModel* model, T_WidgetContainer* base, const T_SList<T_ID>&);
    bool GetCheckZulProfil() const { return Gewaehlt(ID_ZULPROF); }
    bool GetCheckZusatzProfil() const { return Gewaehlt(ID_ZUSATZ); }
};
class T_Pac_Ctrl_ALU_KoppUebernehmen : public T_ALU_ModelCtrl<T_ALU_KoppModel, T_Uc_ALU_FensterKopp>, public I_ALU_QuellWahl {
    PX_CLASS(T_Pac_Ctrl_ALU_KoppUebernehmen)
public:
    T_Pac_Ctrl_ALU_KoppUebernehmen(T_Uc_ALU_FensterKopp* uc, T_ALU_KoppModel* m, T_Pac_View_ALU_KoppUebernehmen* v, T_Pac_Basis* pac,
                                   const T_SList<T_ID>& ziele)
        : T_ALU_ModelCtrl(uc, m, v, pac), m_dlg(v), m_ziele(ziele) {}
    bool PreDispatchCommand(int) override { return true; }
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    void OnButtonSelectSystem() override;
    bool ValidateData() override;
    // The job's result is looked at: a failure or a cancel keeps the dialog open, with the
    // reasons shown, and every target as it was.
    bool SaveData() override;

private:
    T_Pac_View_ALU_KoppUebernehmen* m_dlg;
    const T_SList<T_ID>& m_ziele;
};
class T_Pac_ALU_KoppUebernehmen : public T_ALU_Agent<T_Uc_ALU_FensterKopp, T_Pac_View_ALU_KoppUebernehmen, T_Pac_Ctrl_ALU_KoppUebernehmen, 0> {
    PX_CLASS(T_Pac_ALU_KoppUebernehmen)
public:
    T_Pac_ALU_KoppUebernehmen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_SList<T_ID>& ziele);
    ~T_Pac_ALU_KoppUebernehmen() override { InstallViewAndCtrl(nullptr, nullptr); }
};

T_Pac_Basis* ALU_CreateFensterKopp(T_PacRunMode* runMode, T_Pac_Basis* parent);
T_Pac_Basis* ALU_CreateFensterKoppDetail(T_PacRunMode* runMode, T_Pac_Basis* parent);
