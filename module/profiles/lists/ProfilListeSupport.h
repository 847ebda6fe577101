#pragma once
#include "platform/kit/LangeListe.h"
#include "platform/kit/ProfilDialoge.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/business/shell/MainModel.h"
#include "platform/settings/UserSettings.h"

// What the profile list and the additional-profile list share: their rows from the main model's
// profile query, deletion, print texts, the bulk dialogs and the report.
namespace ALU_ProfilListe {

enum {
    CMD_NEU = 1200, CMD_LOESCHEN = 1201, CMD_BEARBEITEN = 1202, CMD_DATEN_UEBERNEHMEN = 1209,
    CMD_SPEICHERN_UNTER = 1212, CMD_RABATTE = 1235, CMD_AUSFGRUPPEN = 1240, CMD_FORMELN = 1241,
    CMD_DRUCKTEXTE = 1247, CMD_MASSENBEARBEITUNG = 1299, CMD_STUETZWEITEN = 1388, CMD_PREISDATEN = 1939,
    CMD_PREISE_UMRECHNEN = 1940, CMD_BERICHT = 50450, CMD_ZUSATZPROFIL_NEU = 1370, CMD_ZUSATZARTIKEL_NEU = 1371
};

T_Uc_ALU_Pexum* MainUseCase();
T_Pac_Model_ALU_ProfAllg* ProfilModel();

// What a list was last filled from; while all of it holds, its rows are what a new read would
// give (the list's revision says nobody changed them since), so a list shown again keeps them.
// The folder page's lists count their rows' content only: the order the user sorted them in stays.
template <class Wo> struct T_ListenStand {
    const IWorkSpace* ws = nullptr;
    Wo wo{};
    int art = -1;
    int64_t datenstand = -1;
    uint64_t revision = 0;
    bool operator==(const T_ListenStand&) const = default;
    bool Haelt(const T_ListenStand& jetzt) const { return jetzt.datenstand >= 0 && jetzt == *this; }
};
using T_ProfilListenStand = T_ListenStand<std::pair<T_LStringW, T_LStringW>>;

// The rows of the shown kind; with the length column for connector profiles (kind 7).
T_ListItemList Zeilen(T_Pac_Model_ALU_Pexum& model, int profilArt, bool mitLaenge);
// A row of one profile (index: its position in the list it came from).
T_ListItem SetzeInhalt(T_Pac_Model_ALU_Pexum& model, const T_Velmar_ProfileAllg& rec, int profilArt, bool mitLaenge, int index);
// Fills the list anew, selects the profile opened last and ends sorted by short name (or by the
// order the user chose); a list whose stand still holds keeps its rows and only selects. A long
// list shows its first rows at once and takes the others in when they are read (lang).
void Fuellen(T_ALU_ViewBasis& view, T_ListView& list, T_Pac_Model_ALU_Pexum& model, int profilArt, bool mitLaenge,
             T_ProfilListenStand& stand, T_ALU_LangeListe& lang);
// What a long list's rows show of a profile: the short name alone (the explorer), or short
// name, designation and active flag, with the length column for connector profiles.
enum class T_Spalten { Kurzbez, Profil, MitLaenge };
// Fills a list of a group's profiles of a kind (any kind outside 1-8) on lang when it is long
// and the window runs tasks later: the first rows by short name at once, with the row of the
// short name dazu wherever it stands, the others read on a thread, the rows keyed by the
// profiles; fertig as the kit's. False, the list untouched, for a short list.
bool LangeListe(T_ListView& list, T_ALU_LangeListe& lang, IWorkSpace& ws, const T_ID& gruppe, int profilArt, T_Spalten spalten,
                const T_LStringW& dazu, std::function<void(bool ganz)> fertig);
// The rows of the list take the query's content again, the selection stays.
void Aktualisieren(T_ListView& list, T_Pac_Model_ALU_Pexum& model, int profilArt, bool mitLaenge);
// Appends the profile of that short name when the query finds exactly one of the shown kind.
void Anhaengen(T_ALU_ViewBasis& view, T_ListView& list, T_Pac_Model_ALU_Pexum& model, int profilArt, bool mitLaenge,
               const T_LStringW& kurzbez);

// The short name of the one selected row, else of the first row; empty for an empty list.
T_LStringW KurzbezZumOeffnen(const T_ListView& list);
bool EineZeile(const T_ListView& list, T_LStringW& kurzbez);

// Asks, deletes the selected profiles one by one and removes the rows of those deleted.
void Loeschen(T_ALU_ViewBasis& view, T_ListView& list);
// Print texts from the designations of the selected profiles.
void SyncDrucktextWithBezeichnung(T_ALU_ViewBasis& view, T_ListView& list);
// A bulk dialog on the selected profiles (commands of ALU_ProfilDialoge::Massenaenderung).
void Massenaenderung(T_ALU_ViewBasis& view, T_ListView& list, T_Pac_Basis* parent, int command, int profilArt);
bool MassenaenderungVorhanden(int command);
// Bulk editing; only when the bulk-editing use case is there.
bool MassenbearbeitungVorhanden();
bool Bericht(const T_ListView* list);

// The list's context menu and its layout in the user settings.
void Kontextmenue(T_ListView* list, const std::vector<std::vector<int>>& gruppen);

}  // namespace ALU_ProfilListe
