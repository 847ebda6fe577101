#pragma once
#include "module/finishes/Ausfuehrungen.h"
#include "module/shell/AuswahlBaum.h"
#include "module/shell/tests/ModuleFixture.h"
#include "platform/framework/CommandManager.h"
#include <map>

// MUSTERBAU with the profile groups P1 (series S1, S2) and P2 (S3), a palette, two finish
// groups, price groups, a system colour and system entries; ZETA with rows that never show.
class FinishTest : public ModuleTest {
protected:
    void Catalogue();
    void Start() {
        Catalogue();
        StartModule();
    }
    void Exklusiv() { ASSERT_TRUE(env->GrantExclusiveAccess()); }
    T_ID AddPalette(const T_ID& hersteller, const T_LStringW& attribut, const T_LStringW& text);
    T_ID AddGruppe(const T_ID& hersteller, const T_LStringW& kurz, int code);
    T_ID AddSerie(const T_ID& gruppe, const T_LStringW& kurz);
    T_ID AddSystemEintrag(const T_LStringW& art, const T_LStringW& kurz);

    // The user clicks the tree node of that kind below MUSTERBAU.
    void Click(int kind, const T_LStringW& gruppe = {});
    T_ALU_ListPageView* Seite(const wchar_t* klasse);
    static std::vector<T_LStringW> Spalte(const T_ListView* list, int col = 0);
    bool Enabled(int command) { return TGetCommandManager().IsCommandEnabled(command); }
    bool Run(int command) { return TGetCommandManager().ExecuteCommand(command); }
    // Picks the entry of that text.
    static bool Waehle(T_ComboBox* c, const T_LStringW& text);
    // A row of the split-bar chooser, by its first column.
    static std::function<bool(T_DialogWindow&)> Zeile(const T_LStringW& text);
    template <class R> std::vector<R> Gespeichert(std::vector<T_FilterOf<R>> where, std::vector<T_OrderOf<R>> order = {}) {
        T_Error err;
        std::vector<R> out;
        for (auto& r : T_RecordStore::SelectAs<R>(WorkSpace(), where, order, err)) out.push_back(*r);
        return out;
    }

    T_ID musterbau, zeta, p1, p2, s1, s2, s3;
    std::map<T_LStringW, T_ID> ids;
};
