// The main model's reads of a long profile list in parts: plain statements over the kind's and
// the folded short name's indexes, callable from any thread.
#include "platform/business/profiles/ProfileListRead.h"

namespace {
bool ArtBestimmt(int profilArt) { return profilArt >= 1 && profilArt <= 8; }

bool LiesProfilzeilen(IWorkSpace& ws, const std::string& sql, const std::vector<T_Value>& params,
                      const T_Pac_Model_ALU_Pexum::T_ProfilZeile& each, T_Error& err) {
    return ws.QueryRows(sql, params, [&](const IRowReader& r) {
        if (r.TypeOf(0) != IRowReader::Integer) return;
        // Straight from the row's bytes: no copy of each text on the way.
        auto text = [&](int c) { return r.TypeOf(c) == IRowReader::Text ? T_LStringW::FromUtf8(r.Utf8(c)) : T_LStringW(); };
        // A missing flag reads as active, as the record's default does.
        each(T_ID(r.Int(0)), text(1), text(2), r.TypeOf(3) == IRowReader::Null ? 1 : static_cast<int>(r.Int(3)));
    }, err);
}
}  // namespace

bool T_Pac_Model_ALU_Pexum::ZaehleProfile(IWorkSpace& ws, const T_ID& gruppe, int profilArt, int64_t& anzahl, T_Error& err) {
    anzahl = 0;
    const std::string sql = std::string("SELECT count(*) FROM \"ALU_PROFILEALLG\" WHERE \"PROFILGRUPPE_ID\" = ?1") +
                            (ArtBestimmt(profilArt) ? " AND \"PROFILART\" = ?2" : " AND ?2 = ?2");
    return ws.QueryRows(sql, {T_Value(gruppe.GetValue()), T_Value(int64_t(profilArt))}, [&](const IRowReader& r) { anzahl = r.Int(0); }, err);
}

bool ALU_ProfileMindestens(IWorkSpace& ws, const T_ID& gruppe, int profilArt, int64_t grenze, bool& mindestens, T_Error& err) {
    mindestens = false;
    const std::string sql = std::string("SELECT count(*) FROM (SELECT 1 FROM \"ALU_PROFILEALLG\" WHERE \"PROFILGRUPPE_ID\" = ?1") +
                            (ArtBestimmt(profilArt) ? " AND \"PROFILART\" = ?2" : " AND ?2 = ?2") + " LIMIT ?3)";
    return ws.QueryRows(sql, {T_Value(gruppe.GetValue()), T_Value(int64_t(profilArt)), T_Value(grenze)},
                        [&](const IRowReader& r) { mindestens = r.Int(0) >= grenze; }, err);
}

bool T_Pac_Model_ALU_Pexum::LiesErsteProfile(IWorkSpace& ws, const T_ID& gruppe, int profilArt, int anzahl, const T_ProfilZeile& each,
                                             T_Error& err) {
    const std::string wo = std::string(" FROM \"ALU_PROFILEALLG\" WHERE \"PROFILGRUPPE_ID\" = ?1") +
                           (ArtBestimmt(profilArt) ? " AND \"PROFILART\" = ?3" : " AND ?3 = ?3");
    const std::vector<T_Value> params{T_Value(gruppe.GetValue()), T_Value(int64_t(anzahl)), T_Value(int64_t(profilArt))};
    const std::string spalten = "SELECT \"ID\", \"KURZBEZ\", \"BEZEICHNUNG\", \"AKTIV\"";
    // The folded short name's index gives them without a look at the others; a file without
    // that column gives them by the stored text.
    T_Error ohne;
    if (!ws.IsReadOnly() || ws.HasColumn("ALU_PROFILEALLG", "KURZBEZ_FOLD").value_or(false))
        if (LiesProfilzeilen(ws, spalten + wo + " ORDER BY \"KURZBEZ_FOLD\", \"KURZBEZ\", \"ID\" LIMIT ?2", params, each, ohne)) return true;
    return LiesProfilzeilen(ws, spalten + wo + " ORDER BY \"KURZBEZ\", \"ID\" LIMIT ?2", params, each, err);
}

bool ALU_LiesProfileGeordnet(IWorkSpace& ws, const T_ID& gruppe, int profilArt, const T_ProfilZeileUtf8& each, T_Error& err) {
    const std::string sql = std::string("SELECT \"ID\", \"KURZBEZ\", \"BEZEICHNUNG\", \"AKTIV\" FROM \"ALU_PROFILEALLG\" "
                                        "WHERE \"PROFILGRUPPE_ID\" = ?1") +
                            (ArtBestimmt(profilArt) ? " AND \"PROFILART\" = ?2" : " AND ?2 = ?2");
    const std::vector<T_Value> params{T_Value(gruppe.GetValue()), T_Value(int64_t(profilArt))};
    bool gegeben = false;
    auto zeile = [&](const IRowReader& r) {
        gegeben = true;
        if (r.TypeOf(0) != IRowReader::Integer) return;
        auto text = [&](int c) { return r.TypeOf(c) == IRowReader::Text ? r.Utf8(c) : std::string_view(); };
        // A missing flag reads as active, as the record's default does.
        each(T_ID(r.Int(0)), text(1), text(2), r.TypeOf(3) == IRowReader::Null ? 1 : static_cast<int>(r.Int(3)));
    };
    T_Error ohne;
    if (!ws.IsReadOnly() || ws.HasColumn("ALU_PROFILEALLG", "KURZBEZ_FOLD").value_or(false))
        if (ws.QueryRows(sql + " ORDER BY \"KURZBEZ_FOLD\", \"KURZBEZ\", \"ID\"", params, zeile, ohne) || gegeben) {
            // Failed after rows were given: none is given twice.
            if (ohne.HasErrors()) err.Append(ohne);
            return !ohne.HasErrors();
        }
    return ws.QueryRows(sql + " ORDER BY \"KURZBEZ\", \"ID\"", params, zeile, err);
}

bool T_Pac_Model_ALU_Pexum::LiesProfileAb(IWorkSpace& ws, const T_ID& gruppe, int profilArt, const T_ID& nach, int anzahl,
                                          const T_ProfilZeile& each, T_Error& err) {
    // The kind's index holds the group's rows of a kind by key: each part is one range of it.
    const std::string sql = std::string("SELECT \"ID\", \"KURZBEZ\", \"BEZEICHNUNG\", \"AKTIV\" FROM \"ALU_PROFILEALLG\" "
                                        "WHERE \"PROFILGRUPPE_ID\" = ?1") +
                            (ArtBestimmt(profilArt) ? " AND \"PROFILART\" = ?4" : " AND ?4 = ?4") +
                            " AND \"ID\" > ?2 ORDER BY \"ID\" LIMIT ?3";
    return LiesProfilzeilen(ws, sql, {T_Value(gruppe.GetValue()), T_Value(nach.GetValue()), T_Value(int64_t(anzahl)), T_Value(int64_t(profilArt))},
                            each, err);
}


bool T_Pac_Model_ALU_Pexum::LiesProfileMitKurzbez(IWorkSpace& ws, const T_ID& gruppe, int profilArt, const T_LStringW& kurz,
                                                  const T_ProfilZeile& each, T_Error& err) {
    // The group's short-name index finds them.
    const std::string sql = std::string("SELECT \"ID\", \"KURZBEZ\", \"BEZEICHNUNG\", \"AKTIV\" FROM \"ALU_PROFILEALLG\" "
                                        "WHERE \"PROFILGRUPPE_ID\" = ?1 AND \"KURZBEZ\" = ?2") +
                            (ArtBestimmt(profilArt) ? " AND \"PROFILART\" = ?3" : " AND ?3 = ?3") + " ORDER BY \"ID\"";
    return LiesProfilzeilen(ws, sql, {T_Value(gruppe.GetValue()), T_Value(kurz), T_Value(int64_t(profilArt))}, each, err);
}
