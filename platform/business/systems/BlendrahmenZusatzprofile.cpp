#include "platform/business/systems/BlendrahmenZusatzprofile.h"
#include "platform/business/common/WriteAccess.h"
#include <map>
#include <mutex>

using M = T_Pac_Model_ALU_SerBlendrahmenSystem;

namespace {
std::mutex g_mutex;

bool Schreibe(M& m) {
    if (m.UpdatePart(m.Zusatzprofile())) return true;
    m.Zusatzprofile().Restore();
    return false;
}
}  // namespace

void T_ALU_BldZusProfZeile::SetzeTabnummer(int64_t nummer) { m_nummer = nummer; }

bool T_ALU_BldZusProfZeile::LadeSerBldZusatzprofil(int64_t nummer) {
    auto& part = m_model.Zusatzprofile();
    m_nummer = nummer;
    if (nummer >= 0) {
        const int i = part.IndexOf(T_ID(nummer));
        m_element = T_ALU_Element<T_Velmar_SerBldZusProf>::InPart(part, i);
        return i >= 0;
    }
    m_element = T_ALU_Element<T_Velmar_SerBldZusProf>::InPart(part, -1, true);
    T_Velmar_SerBldZusProf& z = m_element.Draft();
    z.SetSerBld(m_model.GibIDSerBld());
    z.SetAktiv(1);
    z.SetMontageart(-1);
    auto& varianten = m_model.GetRahmenVariantenListe();
    if (varianten.GetCount() > 0) z.SetVariante(varianten.pElement(0)->GetID());
    return true;
}

bool T_ALU_BldZusProfZeile::NeueZeileSerBldZusatzprofil(int64_t& nummer, bool alle) {
    m_model.GetErrors().Clear();
    if (!ALU_CheckWriteAccess(m_model.GetErrors()) || m_model.GibIDSerBld().IsNull()) return false;
    auto& part = m_model.Zusatzprofile();
    std::vector<T_ID> varianten;
    if (alle) {
        auto& liste = m_model.GetRahmenVariantenListe();
        for (int i = 0; i < liste.GetCount(); ++i) varianten.push_back(liste.pElement(i)->GetID());
        if (varianten.empty()) return true;
    } else {
        varianten.push_back(GetVariante_ZusProf());
    }
    T_ID letzte;
    for (const T_ID& v : varianten) {
        T_Velmar_SerBldZusProf z = m_element.Draft();
        z.SetID(T_ID());
        z.SetSerBld(m_model.GibIDSerBld());
        z.SetVariante(v);
        letzte = part.Add(std::move(z)).GetID();
    }
    if (!Schreibe(m_model)) return false;
    nummer = letzte.GetValue();
    m_nummer = nummer;
    m_element = T_ALU_Element<T_Velmar_SerBldZusProf>::InPart(part, part.IndexOf(letzte));
    return true;
}

bool T_ALU_BldZusProfZeile::UpdateSerBldZusatzprofil() {
    m_model.GetErrors().Clear();
    if (!ALU_CheckWriteAccess(m_model.GetErrors())) return false;
    if (!m_element.Commit()) {
        m_model.GetErrors().AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    return Schreibe(m_model);
}

namespace ALU_SerBld {
T_ALU_BldZusProfZeile& ZusProfZeile(M& m) {
    static std::map<const M*, std::unique_ptr<T_ALU_BldZusProfZeile>> zeilen;
    std::lock_guard lock(g_mutex);
    auto& z = zeilen[&m];
    if (!z) z = std::make_unique<T_ALU_BldZusProfZeile>(m);
    return *z;
}

T_VelmarBO_SerBldZusProfListe GibListeSerBlendrahmenZusatzprofile(M& m) {
    T_VelmarBO_SerBldZusProfListe out;
    auto& part = m.Zusatzprofile();
    for (int i = 0; i < part.Count(); ++i) out.push_back(part.At(i));
    return out;
}

T_VelmarBO_SerBldZusProfListe GibSerBldZusatzprofilNachTabnummer(M& m, int64_t nummer) {
    auto& part = m.Zusatzprofile();
    const auto* r = part.At(part.IndexOf(T_ID(nummer)));
    return r ? T_VelmarBO_SerBldZusProfListe{r} : T_VelmarBO_SerBldZusProfListe{};
}

T_LStringW GibVariantenText(M& m, const T_ID&, const T_ID& variante) {
    auto& liste = m.GetRahmenVariantenListe();
    for (int i = 0; i < liste.GetCount(); ++i)
        if (liste.pElement(i)->GetID() == variante) return liste.pElement(i)->GetKurzBez();
    return T_LStringW();
}

int GetZusatzprofilVerwendungAls(M& m) { return m.GetZusatzprofilVerwendungAls(); }

bool LoescheZeileBldSysZusatzprofil(M& m, int64_t nummer) {
    m.GetErrors().Clear();
    if (!ALU_CheckWriteAccess(m.GetErrors())) return false;
    auto& part = m.Zusatzprofile();
    const int i = part.IndexOf(T_ID(nummer));
    if (i < 0 || !part.Delete(i)) return false;
    return Schreibe(m);
}

bool UpdateZusatzprofilAktivPassiv(M& m, int64_t nummer, int aktiv) {
    m.GetErrors().Clear();
    if (!ALU_CheckWriteAccess(m.GetErrors())) return false;
    auto& part = m.Zusatzprofile();
    auto* r = part.At(part.IndexOf(T_ID(nummer)));
    if (!r) return false;
    r->SetAktiv(aktiv == 1 ? 1 : 0);
    return Schreibe(m);
}

T_ID GibIDProfileAllg(M& m, const T_LStringW& kurzbez) {
    IWorkSpace* ws = m.GetWorkSpace();
    if (!ws || kurzbez.Trimmed().empty()) return T_ID();
    T_Error err;
    auto rows = T_RecordStore::SelectAs<T_Velmar_ProfileAllg>(
        *ws, {{T_Velmar_ProfileAllg::F_Profilgruppe, m.GibIDProfilgruppe()}, {T_Velmar_ProfileAllg::F_Kurzbezeichnung, kurzbez.Trimmed(), T_Filter::SameShortName}},
        {}, err);
    return rows.empty() ? T_ID() : rows.front()->GetID();
}
}  // namespace ALU_SerBld
