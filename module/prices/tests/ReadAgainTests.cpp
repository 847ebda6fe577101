#include "module/choosers/Hersteller.h"
#include "module/prices/Rabattgruppen.h"
#include "module/prices/tests/PriceFixture.h"
#include "module/series/SerienAllg.h"
#include "platform/widgets/Modal.h"
#include <functional>

namespace {

// Pages that save a record another connection may change meanwhile: the user changes a field the
// other connection changed too, the save is refused, the user answers Yes, and the page (and the
// list beside a dialog) shows the stored value.
class ReadAgain : public PriceTest {
protected:
    void Start() {
        Catalogue();
        T_VelmarBO_SerienAllg s;
        s.Rec().SetProfilgruppe(p1);
        s.Rec().SetKurzbezeichnung(L"S1");
        s.Rec().SetBezeichnung(L"Serie S1");
        s.Rec().SetAktiv(1);
        T_Error err;
        ASSERT_TRUE(s.Insert(WorkSpace(), err));
        StartModule();
    }
    void ClickSerie(const T_LStringW& kurz) {
        auto* tree = main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView();
        T_TreeItem* item = tree->FindeKnoten(ALU_ExpListItemData(61, L"MUSTERBAU", L"P1", kurz));
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(tree->GetTreeView()->SelectItem(item));
    }
    // The other connection sets the designation of the row of that table and short name.
    void Anderswo(IWorkSpace& ws, const T_TableDef& def, const char* kurzFeld, const T_LStringW& kurz, const T_LStringW& bez) {
        T_Error err;
        ASSERT_TRUE(ALU_InTransaction(ws, err, [&](IWorkSpace& w, T_Error& e) {
            auto rows = T_RecordStore::Select(w, def, {{kurzFeld, T_Value(kurz)}}, {}, e);
            if (rows.empty()) return false;
            rows.front()->Set(def.Resolve("Bezeichnung"), T_Value(bez));
            return T_RecordStore::Update(w, *rows.front(), e);
        })) << ErrorText(err).ToUtf8();
    }
    T_LStringW Gespeichert(const T_TableDef& def, const char* kurzFeld, const T_LStringW& kurz) {
        T_Error err;
        auto rows = T_RecordStore::Select(WorkSpace(), def, {{kurzFeld, T_Value(kurz)}}, {}, err);
        return rows.empty() ? T_LStringW(L"<none>") : ValueToText(rows.front()->Get(def.Resolve("Bezeichnung")));
    }
    static bool Tippe(T_View_Basis* v, int id, const T_LStringW& text) {
        auto* e = v ? v->Get<T_Edit>(id) : nullptr;
        return e && e->Type(text);
    }
    static T_LStringW Feld(T_View_Basis* v, int id) {
        auto* e = v ? v->Get<T_Edit>(id) : nullptr;
        return e ? e->GetText() : T_LStringW(L"<none>");
    }
};

TEST_F(ReadAgain, EveryPageShowsTheStoredValueAfterARefusedSave) {
    Start();
    Exklusiv();
    auto second = env->OpenSecondConnection();
    ASSERT_TRUE(second);
    using HV = T_Pac_View_ALU_Hersteller_bearbeiten;
    using SV = T_Pac_View_ALU_SerienAllg;
    auto herstellerSeite = [this]() -> T_View_Basis* {
        auto* p = main->FindSubPac<T_Pac_ALU_Hersteller_bearbeiten>();
        return p ? p->GetViewBasis() : nullptr;
    };
    auto serienSeite = [this]() -> T_View_Basis* {
        auto* p = main->FindSubPac<T_Pac_ALU_SerienAllg>();
        return p ? p->GetViewBasis() : nullptr;
    };
    // A page: the other connection changes the record while the page shows it; the user types
    // into the field and saves the page.
    auto seite = [this](std::function<T_View_Basis*()> view, int feld) {
        return [this, view, feld](const std::function<void()>& anderswo) {
            anderswo();
            EXPECT_TRUE(Tippe(view(), feld, L"hier"));
            Modal().AnswerMessage(L"ALU_MSG_DATENSATZ_GEAENDERT", T_MessageBox::ResYes);
            Run(T_CommandManager::CMD_SAVE_PAGE);
            EXPECT_TRUE(Modal().AllAnswered());
            EXPECT_FALSE(Enabled(T_CommandManager::CMD_SAVE_PAGE)) << "nothing left to save";
            return Feld(view(), feld);
        };
    };
    // A list with a row dialog: while the dialog shows the row the other connection changes it;
    // the user edits the row, confirms, answers Yes; the dialog shows the stored value, the user
    // leaves it, and the list shows it too.
    auto dialog = [this](std::function<T_ListView*()> liste, const wchar_t* kurz, const wchar_t* titel, int feld, int spalte) {
        return [this, liste, kurz, titel, feld, spalte](const std::function<void()>& anderswo) {
            T_ListView* list = liste();
            if (!list) return T_LStringW(L"<no list>");
            const int row = list->FindRowByText(0, kurz);
            EXPECT_TRUE(list->SelectRows({row}));
            T_LStringW imDialog;
            Modal().AnswerDialog(titel, [feld, anderswo](T_DialogWindow& w) {
                anderswo();
                return w.Find<T_Edit>(feld)->Type(L"hier");
            });
            Modal().AnswerMessage(L"ALU_MSG_DATENSATZ_GEAENDERT", T_MessageBox::ResYes);
            Modal().AnswerDialog(titel, [&imDialog, feld](T_DialogWindow& w) {
                imDialog = w.Find<T_Edit>(feld)->GetText();
                return false;
            });
            EXPECT_TRUE(list->DoubleClickRow(row));
            EXPECT_TRUE(Modal().AllAnswered());
            EXPECT_EQ(imDialog, L"dort") << "the dialog shows the stored value";
            return list->GetRow(list->FindRowByText(0, kurz)).GetColumnText(spalte);
        };
    };
    struct Fall {
        const char* name;
        std::function<void()> oeffne;
        const T_TableDef& def;
        const char* kurzFeld;
        const wchar_t* kurz;
        std::function<T_LStringW(const std::function<void()>&)> aendere;
    };
    const Fall faelle[] = {
        {"manufacturer page", [this] { Click(7); }, T_Velmar_Hersteller::StaticDef(), "Kurzbezeichnung", L"MUSTERBAU",
         seite(herstellerSeite, HV::ID_BEZEICHNUNG)},
        {"series page", [this] { ClickSerie(L"S1"); }, T_Velmar_SerienAllg::StaticDef(), "Kurzbezeichnung", L"S1",
         seite(serienSeite, SV::ID_BEZEICHNUNG)},
        {"price group", [this] { Click(16); }, T_Velmar_Preisgruppe::StaticDef(), "Kurzbezeichnung", L"PG-B",
         dialog([this] { return Preisgruppen() ? Preisgruppen()->GetListe() : nullptr; }, L"PG-B", L"TST_Preisgruppen_bearbeiten", 4, 1)},
        {"discount group", [this] { Click(87, L"P1"); }, T_Velmar_Rabattgruppen::StaticDef(), "KurzBez", L"R10",
         dialog([this] {
             auto* v = Seite<T_ALU_ListeRechtsView>(L"T_Pac_ALU_ListeRabattgruppe");
             return v ? v->GetListe() : nullptr;
         }, L"R10", L"TST_RABATTGRUPPE_BEARBEITEN", 5, 1)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        f.oeffne();
        EXPECT_EQ(f.aendere([&] { Anderswo(*second, f.def, f.kurzFeld, f.kurz, L"dort"); }), L"dort");
        EXPECT_EQ(Gespeichert(f.def, f.kurzFeld, f.kurz), L"dort") << "nothing overwritten";
    }
}

}  // namespace
