#include "platform/business/series/SerienInhalt.h"
#include "platform/business/common/DruckText.h"
#include "platform/business/common/ModelParts.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/data/RecordStore.h"
#include "platform/framework/Settings.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/MultiLanguageText.h"

namespace ALU_SerienInhalt {
namespace {

template <class R> T_ListItem Zeile(const R& r, int index) {
    T_ListItem row({r.GetKurzbezeichnung(), T_TSTFormatFactory::GibAktivText(r.GetAktiv()), r.GetBezeichnung()});
    row.data.id = r.GetID();
    row.data.value = index;
    return row;
}

template <class BO> T_ListItemList Zeilen(const T_VelmarBOList<BO>& list) {
    T_ListItemList rows;
    int i = 0;
    for (const auto& bo : list) rows.push_back(Zeile(bo->GetRecord(), i++));
    return rows;
}

template <class R> std::optional<T_ListItem> EineZeile(IWorkSpace* ws, std::vector<T_FilterOf<R>> where, const T_LStringW& kurz,
                                                      T_Error& err) {
    if (!ws || kurz.empty()) return std::nullopt;
    where.push_back({"Kurzbezeichnung", kurz, T_Filter::SameShortName});
    auto rows = T_RecordStore::SelectAs<R>(*ws, where, {}, err);
    if (rows.size() != 1) return std::nullopt;
    return Zeile(*rows.front(), 0);
}

T_ID Serie(T_Uc_ALU_Pexum& uc, const T_LStringW& hersteller, const T_LStringW& gruppe, const T_LStringW& serie) {
    T_ID g;
    return uc.GibIDProfilgruppe(hersteller, gruppe, g) ? uc.GibIDSerie(g, serie) : T_ID();
}

T_ID Gruppe(T_Uc_ALU_Pexum& uc, const T_LStringW& hersteller, const T_LStringW& gruppe) {
    T_ID g;
    uc.GibIDProfilgruppe(hersteller, gruppe, g);
    return g;
}

template <class R> bool Loesche(T_Uc_ALU_Pexum& uc, const T_ID& id) {
    T_Error& err = uc.GetModel()->GetErrors();
    err.Clear();
    IWorkSpace* ws = uc.GetWorkSpace();
    if (!ws || !ALU_CheckWriteAccess(err)) return false;
    return ALU_InTransaction(*ws, err, [&](IWorkSpace& w, T_Error& e) { return ALU_DeleteWithOwned(w, R::StaticDef(), id, e); });
}

template <class R> bool Drucktext(T_Uc_ALU_Pexum& uc, const T_ID& id) {
    T_Error& err = uc.GetModel()->GetErrors();
    err.Clear();
    // Without a workspace nothing is said here.
    IWorkSpace* ws = uc.GetWorkSpace();
    return ws && ALU_DruckTextAus<R>(ws, id, err, [](const R& r) { return r.GetBezeichnung(); });
}

}  // namespace

T_ListItemList GibListeSerieBlendrahmen(T_Uc_ALU_Pexum& uc, const T_LStringW& hersteller, const T_LStringW& gruppe,
                                        const T_LStringW& serie, int) {
    const T_ID s = Serie(uc, hersteller, gruppe, serie);
    if (s.IsNull()) return {};
    IWorkSpace* ws = uc.GetWorkSpace();
    if (!ws) return {};
    const T_VelmarBO_SerBldListe list = T_VelmarBO_SerBld::Select(*ws, {{"Serie", s}}, {{"Kurzbezeichnung"}}, uc.GetModel()->GetErrors());
    return Zeilen(list);
}

std::optional<T_ListItem> GibSerieBlendrahmenNachKurzbez(T_Uc_ALU_Pexum& uc, const T_LStringW& hersteller,
                                                         const T_LStringW& gruppe, const T_LStringW& serie, const T_LStringW& kurz) {
    const T_ID s = Serie(uc, hersteller, gruppe, serie);
    if (s.IsNull()) return std::nullopt;
    return EineZeile<T_Velmar_SerBld>(uc.GetWorkSpace(), {{"Serie", s}}, kurz, uc.GetModel()->GetErrors());
}

T_ListItemList GibListeSerieFluegelrahmen(T_Uc_ALU_Pexum& uc, const T_LStringW& hersteller, const T_LStringW& gruppe,
                                          const T_LStringW& serie, int art, int) {
    const T_ID s = Serie(uc, hersteller, gruppe, serie);
    if (s.IsNull()) return {};
    IWorkSpace* ws = uc.GetWorkSpace();
    if (!ws) return {};
    const T_VelmarBO_SerFlgListe list =
        T_VelmarBO_SerFlg::Select(*ws, {{"Serie", s}, {"Art", art}}, {{"Kurzbezeichnung"}}, uc.GetModel()->GetErrors());
    return Zeilen(list);
}

std::optional<T_ListItem> GibSerieFluegelrahmenNachKurzbez(T_Uc_ALU_Pexum& uc, const T_LStringW& hersteller,
                                                           const T_LStringW& gruppe, const T_LStringW& serie,
                                                           const T_LStringW& kurz, int art) {
    const T_ID s = Serie(uc, hersteller, gruppe, serie);
    if (s.IsNull()) return std::nullopt;
    return EineZeile<T_Velmar_SerFlg>(uc.GetWorkSpace(), {{"Serie", s}, {"Art", art}}, kurz, uc.GetModel()->GetErrors());
}

T_ListItemList GibListeSysteme(T_Uc_ALU_Pexum& uc, const T_LStringW& hersteller, const T_LStringW& gruppe, int, int art) {
    const T_ID g = Gruppe(uc, hersteller, gruppe);
    if (g.IsNull()) return {};
    IWorkSpace* ws = uc.GetWorkSpace();
    if (!ws) return {};
    const T_VelmarBO_SystemeAllgListe list =
        T_VelmarBO_SystemeAllg::Select(*ws, {{"Profilgruppe", g}, {"Art", art}}, {{"Kurzbezeichnung"}}, uc.GetModel()->GetErrors());
    return Zeilen(list);
}

std::optional<T_ListItem> GibSystemAllgNachKurzbez(T_Uc_ALU_Pexum& uc, const T_LStringW& hersteller, const T_LStringW& gruppe,
                                                   const T_LStringW& kurz, int art) {
    const T_ID g = Gruppe(uc, hersteller, gruppe);
    if (g.IsNull()) return std::nullopt;
    return EineZeile<T_Velmar_SystemeAllg>(uc.GetWorkSpace(), {{"Profilgruppe", g}, {"Art", art}}, kurz, uc.GetModel()->GetErrors());
}

bool LoescheSerieBlendrahmen(T_Uc_ALU_Pexum& uc, const T_ID& id) { return Loesche<T_Velmar_SerBld>(uc, id); }
bool LoescheSerieFluegelrahmen(T_Uc_ALU_Pexum& uc, const T_ID& id) { return Loesche<T_Velmar_SerFlg>(uc, id); }
bool LoescheSysteme(T_Uc_ALU_Pexum& uc, const T_ID& id) { return Loesche<T_Velmar_SystemeAllg>(uc, id); }
bool SyncDruckTextWithBezeichnung_SerBlendrahmen(T_Uc_ALU_Pexum& uc, const T_ID& id) { return Drucktext<T_Velmar_SerBld>(uc, id); }
bool SyncDruckTextWithBezeichnung_Fluegelrahmen(T_Uc_ALU_Pexum& uc, const T_ID& id) { return Drucktext<T_Velmar_SerFlg>(uc, id); }
bool SyncDruckTextWithBezeichnung_Systeme(T_Uc_ALU_Pexum& uc, const T_ID& id) { return Drucktext<T_Velmar_SystemeAllg>(uc, id); }

}  // namespace ALU_SerienInhalt
