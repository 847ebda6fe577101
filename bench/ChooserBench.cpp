// The profile chooser opened on a group of a great many profiles and filtered by a pattern (read,
// fill, filter: what the user waits for), beside a bare read of the same rows and columns in the
// same order and a PCRE2 scan of their short names keeping the rows that match.
#include "bench/BareRead.h"
#include "bench/BenchSupport.h"
#include "bench/Catalogue.h"
#include "module/choosers/ListenSplitbar.h"
#include "platform/data/BoFactory.h"
#include "platform/framework/CommandManager.h"
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

using namespace pexum_bench;

namespace {
const T_LStringW kPattern = L"^pr-0?47";
// The bare scan matches the texts as stored: UTF-8, with 8-bit PCRE2.
const std::string kPatternUtf8 = kPattern.ToUtf8();
}

int main(int argc, char** argv) {
    T_Options options = ParseOptions(argc, argv);
    T_BenchFolder folder("chooser");
    T_CatalogueSize size = CatalogueSize(options.scale);
    size.hersteller = size.gruppen = size.serien = 1;
    T_SqliteWorkSpace* ws = OpenCatalogue(folder, size);
    if (!ws) return 2;
    TGetUcServer().RegisterUseCase(L"T_Uc_ALU_Listen", &T_Uc_ALU_Listen::Create, ws);
    ICommandTarget::SetActive(&TGetCommandManager());

    std::unique_ptr<T_Pac_ALU_ListenSplitbar> chooser;
    int shown = -1;
    T_Goal g;
    g.name = "chooser open + filter, " + std::to_string(size.profile) + " profiles / bare read + PCRE2 scan";
    g.ratioLimit = 1.5;
    g.prepare = [&] { chooser.reset(); };
    g.subject = [&] {
        bool aktiv = false;
        chooser = std::make_unique<T_Pac_ALU_ListenSplitbar>(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_Profile"),
                                                             nullptr, 0, 0, T_ID(), T_ID(), T_LStringW(), aktiv);
        chooser->InitSubPacsOnce();
        chooser->GetModel()->ReloadData();
        T_DialogWindow* w = chooser->GetDialogWindow();
        w->SetVisible(true);  // as while the dialog runs
        auto* field = w->Find<T_Edit>(T_Pac_View_ALU_ListenQuery::ID_SUCHMUSTER);
        auto* button = w->Find<T_PushButton>(T_Pac_View_ALU_ListenQuery::ID_SUCHEN);
        auto* list = w->Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
        if (field && button && list && field->Type(kPattern) && button->Click()) shown = list->GetRowCount();
    };

    int error = 0;
    PCRE2_SIZE offset = 0;
    std::vector<T_BareRow> rows, matched;
    g.baseline = [&] {
        rows.clear();
        matched.clear();
        pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR8>(kPatternUtf8.data()), kPatternUtf8.size(),
                                         PCRE2_UTF | PCRE2_UCP | PCRE2_CASELESS, &error, &offset, nullptr);
        pcre2_match_data* data = pcre2_match_data_create_from_pattern(code, nullptr);
        {
            auto lock = ws->Lock();
            // The short names' index gives the order (short name, then key): nothing is sorted.
            ReadAll(ws->Handle(), "SELECT ID, KURZBEZ, BEZEICHNUNG, DRUCKTEXT FROM ALU_PROFILEALLG INDEXED BY IX_ALU_PROFILEALLG_SORT ORDER BY KURZBEZ, ID", rows);
        }
        for (T_BareRow& r : rows) {
            const std::string& n = std::get<std::string>(r[1]);
            if (pcre2_match(code, reinterpret_cast<PCRE2_SPTR8>(n.data()), n.size(), 0, 0, data, nullptr) >= 0)
                matched.push_back(std::move(r));
        }
        pcre2_match_data_free(data);
        pcre2_code_free(code);
    };
    int rc = RunAll({g}, options);
    // The leading no-entry row stays in the chooser.
    if (shown != static_cast<int>(matched.size()) + 1) {
        std::fprintf(stderr, "the chooser shows %d rows, the scan found %zu\n", shown, matched.size());
        rc = 2;
    }
    chooser.reset();
    TGetUcServer().Clear();
    T_ALUBoFactory::GetBoFactory().Release();
    TGetProfApplication().SetWorkSpace(nullptr);
    return rc;
}
