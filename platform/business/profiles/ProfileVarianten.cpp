/*
 * Fills profile variants with the preset support distances and supplies choice lists, name lookups
 * and import parameters for the profile model. The grid read by ALU_Stuetzweitenraster takes two
 * paths: into a variant in memory that has no values yet, or through a background job into the
 * stored variants of whole profiles, where it is merged with existing rows. The remaining model
 * methods read by profile group or ID and do not write to storage.
 */
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/business/shell/MainModel.h"
#include "platform/widgets/Resource.h"
#include <memory>

// Only tests for duplicates, not whether the distance is positive. The entry at m_indexIxWert is
// left out, because the value being edited must not collide with itself: with 100, 200, 300 and
// index 1, 200 is accepted and 300 is refused.
bool T_Pac_Model_ALU_ProfAllg::IsValidStuetzweitenraster(const int& stuetzweite, const T_Velmar_ProfilVariante* variante) const {
    if (!variante) return false;
    const auto& werte = variante->GetIxWerte();
    for (int i = 0; i < static_cast<int>(werte.size()); ++i)
        if (i != m_indexIxWert && werte[static_cast<size_t>(i)].GetStuetzweite() == stuetzweite) return false;
    return true;
}

void T_Pac_Model_ALU_ProfAllg::SetProfilvarianteStuetzweitenraster(T_Velmar_ProfilVariante& variante) const {
    // A variant that already has values is left untouched, so existing entries are never mixed
    // with the presets here.
    if (!m_ws || !variante.GetIxWerte().empty()) return;
    T_Error err;
    int reihe = 0;
    // If the grid cannot be read it comes back empty, the loop does not run and the variant stays
    // without values. Otherwise the order numbers run from 0.
    for (int32_t weite : ALU_Stuetzweitenraster(*m_ws, err)) {
        T_Velmar_ProfilvarianteIxWert ix;
        ix.SetReihenfolge(reihe++);
        ix.SetStuetzweite(weite);
        ix.SetIxWert(0.0);
        variante.GetIxWerte().push_back(ix);
    }
}

// Returns the distances in ascending order. An empty result can mean missing presets or a failed
// read; only err tells them apart.
std::vector<int32_t> ALU_Stuetzweitenraster(IWorkSpace& ws, T_Error& err) {
    std::vector<int32_t> raster;
    // The presets keep one statics row; its grid is the distances (unique, above 0).
    auto statik = T_RecordStore::SelectAs<T_Velmar_VorbelegStatik>(ws, {}, {{T_Velmar_VorbelegStatik::F_ID}}, err);
    if (err.HasErrors() || statik.empty()) return raster;
    auto grid = T_RecordStore::SelectAs<T_Velmar_VorbelegStuetzweite>(
        ws, {{T_Velmar_VorbelegStuetzweite::F_Statik, statik.front()->GetID()}},
        {{T_Velmar_VorbelegStuetzweite::F_Stuetzweite}}, err);
    if (err.HasErrors()) return {};
    for (const auto& g : grid) {
        const int32_t weite = g->GetStuetzweite();
        // Comparing with the last kept value is enough to drop duplicates because the rows arrive
        // sorted by distance: 0, 100, 100, 200 becomes 100, 200.
        if (weite > 0 && (raster.empty() || raster.back() != weite)) raster.push_back(weite);
    }
    return raster;
}

// Adds missing grid distances to each stored variant of the profile and renumbers its rows. Stored
// 100 and 300 with orders 0 and 1, merged with a grid of 100, 200, 400, become 100, 200, 300, 400:
// two inserts, and 300 moves from order 1 to 2. Distances outside the grid are kept.
bool ALU_ProfilvariantenStuetzweitenVorbelegen(IWorkSpace& ws, const T_ID& profil, const std::vector<int32_t>& raster,
                                               T_Error& err) {
    using Ix = T_Velmar_ProfilvarianteIxWert;
    auto varianten = T_RecordStore::SelectAs<T_Velmar_ProfilVarianten>(ws, {{T_Velmar_ProfilVarianten::F_Profil, profil}},
                                                                        {{T_Velmar_ProfilVarianten::F_Reihenfolge}}, err);
    if (err.HasErrors()) return false;
    for (const auto& v : varianten) {
        auto werte = T_RecordStore::SelectAs<Ix>(ws, {{Ix::F_Variante, v->GetID()}}, {{Ix::F_Reihenfolge}}, err);
        if (err.HasErrors()) return false;
        std::vector<Ix> zeilen;
        // Runs parallel to zeilen and tells new rows from stored ones. Each insertion must go into
        // both vectors at the same place, or the loop that writes would insert stored rows again.
        std::vector<bool> neu;
        for (const auto& w : werte) {
            zeilen.push_back(*w);
            neu.push_back(false);
        }
        for (int32_t weite : raster) {
            bool vorhanden = false;
            // The size stands for "no larger distance found", so the new row goes to the end
            // unless the scan meets a larger one first.
            size_t vor = zeilen.size();
            for (size_t i = 0; i < zeilen.size(); ++i) {
                if (zeilen[i].GetStuetzweite() == weite) vorhanden = true;
                if (vor == zeilen.size() && zeilen[i].GetStuetzweite() > weite) vor = i;
            }
            // A distance that is already there keeps its row and its value; only missing ones
            // start at 0.0.
            if (vorhanden) continue;
            Ix ix;
            ix.SetVariante(v->GetID());
            ix.SetStuetzweite(weite);
            ix.SetIxWert(0.0);
            zeilen.insert(zeilen.begin() + static_cast<std::ptrdiff_t>(vor), ix);
            neu.insert(neu.begin() + static_cast<std::ptrdiff_t>(vor), true);
        }
        // Numbering waits until all insertions are done, since each one shifts the rows behind it.
        // Rows whose order already fits are not written.
        for (size_t i = 0; i < zeilen.size(); ++i) {
            const int32_t reihe = static_cast<int32_t>(i);
            if (neu[i]) {
                zeilen[i].SetReihenfolge(reihe);
                if (!T_RecordStore::Insert(ws, zeilen[i], err)) return false;
            } else if (zeilen[i].GetReihenfolge() != reihe) {
                zeilen[i].SetReihenfolge(reihe);
                // Writes the order column alone, so the other columns of a stored row are not
                // touched.
                if (!T_RecordStore::UpdateFields(ws, zeilen[i], {static_cast<int>(Ix::F_Reihenfolge)}, err)) return false;
            }
        }
    }
    return true;
}

// The main use case's support-distance presets of the profile lists.
T_BackgroundJob T_Uc_ALU_Pexum::StuetzweitenVorbelegenJob(const std::vector<T_ID>& profile) const {
    T_BackgroundJob job;
    job.titleKey = L"ALU_STUETZWEITEN_VORBELEGEN";
    // The grid is read once, inside the run's transaction.
    auto raster = std::make_shared<std::vector<int32_t>>();
    // The grid is held by a shared pointer because the job lives on after this function returns.
    // This step fills it and the items read it, so it has to run before them; an error here makes
    // it return false.
    job.prepare = [raster](T_JobStep& step) {
        if (!ALU_CheckWriteAccess(step.Errors())) return false;
        *raster = ALU_Stuetzweitenraster(step.WorkSpace(), step.Errors());
        return !step.Errors().HasErrors();
    };
    for (const T_ID& profil : profile) {
        T_BackgroundJob::Item item;
        // Grid pointer and ID are captured by value, as the loop variable is gone by the time the
        // item runs.
        item.work = [raster, profil](T_JobStep& step) {
            return ALU_ProfilvariantenStuetzweitenVorbelegen(step.WorkSpace(), profil, *raster, step.Errors());
        };
        job.items.push_back(std::move(item));
    }
    return job;
}

// Runs the same job for a single profile and waits for its result, then passes the job's errors on
// to the model.
bool T_Uc_ALU_Pexum::ProfilvariantenStuetzweitenVorbelegen(const T_ID& profil) {
    T_Error& err = m_model.GetErrors();
    err.Clear();
    if (!m_ws) return false;
    T_JobResult res;
    const bool ok = T_BackgroundJobRunner::RunHere(StuetzweitenVorbelegenJob({profil}), *m_ws, &res);
    err.Append(res.errors);
    return ok;
}

namespace {
// Shared by the two lists below. The first row is the "no entry" choice and gets no ID; it is
// there even without workspace or group, and a failed read leaves it as the only row.
template <class BO, class Kurz>
T_ListItemList GruppenListe(IWorkSpace* ws, const T_ID& gruppe, T_FieldOf<typename BO::Record> sortField, Kurz kurz) {
    T_ListItemList out;
    T_ListItem keiner({TGetResource().GetText(L"TST_KeinEintrag")});
    out.push_back(keiner);
    if (!ws || gruppe.IsNull()) return out;
    T_Error err;
    for (auto& bo : BO::Select(*ws, {{"Profilgruppe", gruppe}}, {{sortField}}, err)) {
        T_ListItem row({kurz(bo->GetRecord())});
        row.data.id = bo->GetKid();
        out.push_back(std::move(row));
    }
    return out;
}
}  // namespace

T_ListItemList T_Pac_Model_ALU_ProfAllg::GibListeLiefervarianten() const {
    return GruppenListe<T_VelmarBO_Liefervarianten>(m_ws, GetProfilgrID_Allg(), "KurzBezeichnung",
                                                    [](const T_Velmar_Liefervarianten& r) { return r.GetKurzBezeichnung(); });
}

T_ListItemList T_Pac_Model_ALU_ProfAllg::GibListeProfilDaemmzonen() const {
    return GruppenListe<T_VelmarBO_ProfilDaemmzone>(m_ws, GetProfilgrID_Allg(), "Kurzbezeichnung",
                                                    [](const T_Velmar_ProfilDaemmzone& r) { return r.GetKurzbezeichnung(); });
}

T_ListItemList T_Pac_Model_ALU_ProfAllg::GetOperatorenBedingung() const {
    T_ListItemList out;
    // Counts up until GetOperatorSymbol returns an empty text, so the symbols must be numbered
    // from 0 without a gap. The number becomes the row's value.
    for (int op = 0; !GetOperatorSymbol(op).empty(); ++op) {
        T_ListItem row({GetOperatorSymbol(op)});
        row.data.value = op;
        out.push_back(std::move(row));
    }
    return out;
}

bool T_Pac_Model_ALU_ProfAllg::GibProfilBezeichnungen(const T_ID& id, T_LStringW& kurz, T_LStringW& bez) const {
    int farbkz = -1;
    return GibProfilBezeichFarbkz(id, kurz, bez, farbkz);
}

// The outputs are reset before any check, so after false the texts are empty and the colour mark
// is -1, never left over from an earlier call.
bool T_Pac_Model_ALU_ProfAllg::GibProfilBezeichFarbkz(const T_ID& id, T_LStringW& kurz, T_LStringW& bez, int& farbkz) const {
    kurz.clear();
    bez.clear();
    farbkz = -1;
    if (!m_ws || id.IsNull()) return false;
    T_Error err;
    auto bo = T_VelmarBO_ProfileAllg::Load(*m_ws, id, err);
    if (!bo) return false;
    kurz = bo->GetRecord().GetKurzbezeichnung();
    bez = bo->GetRecord().GetBezeichnung();
    farbkz = bo->GetRecord().GetFarbkennzeichen();
    return true;
}

// True means the short name is free. It is compared without surrounding blanks, and an empty one
// is refused like a taken one, with its own message.
bool T_Pac_Model_ALU_ProfAllg::CheckExistVariantenNr(const T_LStringW& kurzbez, const T_ID& variante) {
    m_errors.Clear();
    const T_LStringW kurz = kurzbez.Trimmed();
    bool vergeben = kurz.empty() || GetProfilIDNachKurzbez(GetProfilgrID_Allg(), kurz).IsValid();
    // Looks through the variants held in memory. The variant being edited is skipped by ID, so it
    // may keep its own name, and case makes no difference.
    for (int i = 0; !vergeben && i < m_varianten.GetCount(); ++i) {
        const T_Velmar_ProfilVariante& v = *m_varianten.GetAt(i);
        if (v.GetID() != variante && v.GetKurzBez().Trimmed().EqualsNoCase(kurz)) vergeben = true;
    }
    if (!vergeben) return true;
    if (kurz.empty())
        m_errors.AddTailErrKey(L"TST_MSG_Kurzbez_Fehlt");
    else
        m_errors.AddTailErrKey(L"TST_MSG_vorhanden", kurz);
    ShowErrors();
    return false;
}

// Collects the parameters only. Init comes first so that it cannot overwrite the fields set after
// it; the variant numbers follow the order of m_varianten.
ProfilImport3D T_Pac_Model_ALU_ProfAllg::GibImport3DHauptprofil(const X_Blob& vorlage, const T_LStringW& kurzbez) const {
    ProfilImport3D param;
    param.Init();
    param.vorlagenArt = 2;
    param.vorlage = vorlage;
    param.profilgruppe = GibAktiveProfilgruppe_Bez();
    param.kurzbez = kurzbez;
    for (int i = 0; i < m_varianten.GetCount(); ++i) param.variantenNummern.push_back(m_varianten.GetAt(i)->GetVariantenNummer());
    return param;
}
