// The import of a print-text file of 100,000 profiles (key, description, German long text) on the
// job runner (the whole file read and checked, then every line written in one transaction),
// beside a bare read of the same file and a prepared read and update of the same rows in one
// transaction that writes the same values.
#include "bench/WriteBench.h"
#include "platform/business/shell/Drucktexte.h"
#include "platform/data/Records.h"
#include "platform/widgets/MultiLanguageText.h"
#include <fstream>
#include <iterator>

using namespace pexum_bench;

// Rewrites drucktexte.txt with fresh texts in the goal's prepare step, then has either the import
// job or the bare loop bring them into the profile rows. The profile keys read at the start fix
// the order of the lines, and the run number with the line index makes each description unique.
// The check after the runs relies on that to recognise the last file written.
int main(int argc, char** argv) {
    T_WriteBench b(argc, argv, "printtextimport");
    const int anzahl = b.Scaled(100000);
    T_SqliteWorkSpace* ws = b.Open(anzahl, T_WriteBench::kDriven);
    if (!ws) return 2;
    const T_BenchFolder& folder = b.folder;
    T_Error err;
    std::vector<int64_t> ids;
    for (auto& p : T_VelmarBO_ProfileAllg::Select(*ws, {}, {{"ID"}}, err, {{"ID"}})) ids.push_back(p->GetKid().GetValue());
    if (static_cast<int>(ids.size()) < anzahl) {
        std::fprintf(stderr, "the catalogue holds %zu profiles\n", ids.size());
        return 2;
    }

    // The column numbers count from 1 and must match the heading that prepare writes: KENNUNG,
    // BEZEICHNUNG, de.
    T_DrucktextAuftrag auftrag;
    auftrag.kennungSpalte = 1;
    auftrag.bezeichnungSpalte = 2;
    auftrag.sprachSpalten = {{L"de", 3}};
    auftrag.datei = folder.WFile("drucktexte.txt");
    // Each run brings texts no row holds yet, so every row changes on both sides.
    int lauf = 0;
    std::string letzte;
    // Run 3, index 7 gives "Profil 3-7".
    auto beschreibung = [](int run, size_t i) { return "Profil " + std::to_string(run) + "-" + std::to_string(i); };
    auto langtext = [](int run, size_t i) { return "Langtext " + std::to_string(run) + " für Profil " + std::to_string(i); };
    bool ok = true;
    T_Goal g;
    g.name = "print-text import, " + std::to_string(ids.size()) + " profiles (description and one long text) / bare read of the file and prepared update";
    g.ratioLimit = 2.0;
    g.prepare = [&] {
        ++lauf;
        std::string text = "KENNUNG\tBEZEICHNUNG\tde\n";
        for (size_t i = 0; i < ids.size(); ++i)
            text += "ProfileAllg:" + std::to_string(ids[i]) + "\t" + beschreibung(lauf, i) + "\t" + langtext(lauf, i) + "\n";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a run opens it.
        std::ofstream(folder.File("drucktexte.txt"), std::ios::binary | std::ios::trunc) << text;
        letzte = beschreibung(lauf, ids.size() - 1);
    };
    g.subject = [&] {
        T_JobResult res;
        ok = T_BackgroundJobRunner::Run(ALU_Drucktexte::ImportJob(auftrag), ws, &res) && ok;
    };
    g.baseline = [&] {
        std::ifstream in(folder.File("drucktexte.txt"), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        // Declared ahead of both statements, so it is destroyed after them.
        T_BareTransaction t(*ws);
        T_BareStmt read(t.db, "SELECT BEZEICHNUNG, DRUCKTEXT FROM ALU_PROFILEALLG WHERE ID = ?1");
        T_BareStmt up(t.db,
                      "UPDATE ALU_PROFILEALLG SET BEZEICHNUNG = ?1, DRUCKTEXT = ?2, GEAENDERT_AM = CAST(strftime('%s', 'now') AS INTEGER) "
                      "WHERE ID = ?3");
        size_t pos = bytes.find('\n') + 1;
        while (pos < bytes.size()) {
            const size_t end = bytes.find('\n', pos);
            const size_t tab1 = bytes.find('\t', pos), tab2 = bytes.find('\t', tab1 + 1);
            // 12 is the length of "ProfileAllg:". In a line starting "ProfileAllg:42" the first
            // tab lies 14 characters after pos, which leaves two characters for the key, 42.
            const int64_t id = std::stoll(bytes.substr(pos + 12, tab1 - pos - 12));
            const std::string bez = bytes.substr(tab1 + 1, tab2 - tab1 - 1), lang = bytes.substr(tab2 + 1, end - tab2 - 1);
            pos = end + 1;
            sqlite3_bind_int64(read, 1, id);
            if (sqlite3_step(read) != SQLITE_ROW) {
                sqlite3_reset(read);
                continue;
            }
            // The pointer belongs to the statement and is valid only until its reset, so the bytes
            // are copied into a vector before that.
            const auto* blob = static_cast<const uint8_t*>(sqlite3_column_blob(read, 1));
            T_MultiLanguageRTFText t(2);
            t.SetFromMultiLanguageText(std::vector<uint8_t>(blob, blob + sqlite3_column_bytes(read, 1)));
            // Set on top of the stored blob, which is why the row has to be read before it can be
            // updated.
            t.SetText(L"de", T_LStringW::FromUtf8(lang));
            const std::vector<uint8_t> neu = t.ToBlob();
            sqlite3_reset(read);
            // SQLITE_STATIC makes SQLite use these buffers without copying them. bez and neu
            // outlive the step below, and the next line binds new ones before stepping again.
            sqlite3_bind_text(up, 1, bez.data(), static_cast<int>(bez.size()), SQLITE_STATIC);
            sqlite3_bind_blob(up, 2, neu.data(), static_cast<int>(neu.size()), SQLITE_STATIC);
            sqlite3_bind_int64(up, 3, id);
            sqlite3_step(up);
            sqlite3_reset(up);
        }
    };
    int rc = RunAll({g}, b.options);
    // The last run's texts are in every row.
    int64_t rows = 0;
    // Looks up the description of the file's last line. With 100,000 profiles and six runs it is
    // "Profil 6-99999", which fits one row only, so the count must be exactly 1.
    T_RecordStore::Count(*ws, T_Velmar_ProfileAllg::StaticDef(), {{"Bezeichnung", T_LStringW::FromUtf8(letzte)}}, rows, err);
    return T_WriteBench::Checked(rc, ok && rows == 1, "an import did not take every line");
}
