#include "module/series/SerienInhalt.h"
#include "module/shell/AuswahlBaum.h"
#include "module/shell/TreeRecords.h"
#include "module/shell/tests/ModuleFixture.h"
#include "module/systems/seal/DichtungsSystem.h"
#include "module/systems/tests/SystemFixture.h"
#include "platform/core/UserManager.h"
#include "platform/framework/CommandManager.h"
#include "platform/settings/Formats.h"
#include "platform/testsupport/FaultInjection.h"
#include <gtest/gtest.h>

namespace {
using M = T_Pac_Model_ALU_DichtungsSystem;
using Strings = std::vector<T_LStringW>;
using DView = T_ALU_DichtSysDichtView;
using GView = T_Pac_View_ALU_DichtSysGlasDicht;

// MUSTERBAU, group P1 with series S1 and its sash systems F-1 and F-2; two seal corner
// connections; frame position texts at 0-2 and sash texts at 0-1; seal system D-1 made as the
// create dialog makes it (ten frame and ten sash rows, the glass record), D-2 with only two
// frame rows.
class SealSystems : public T_SystemEditorTest<T_Pac_ALU_DichtSysDetail, T_Pac_ALU_DichtungsSystem, 56> {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        const T_ID h = Insert<T_VelmarBO_Hersteller>([](auto& r) { r.SetKurzbezeichnung(L"MUSTERBAU"); });
        gruppe = Insert<T_VelmarBO_Profilgruppen>([&](auto& r) { r.SetHersteller(h); r.SetKurzbezeichnung(L"P1"); r.SetAktiv(1); });
        serie = Insert<T_VelmarBO_SerienAllg>([&](auto& r) { r.SetProfilgruppe(gruppe); r.SetKurzbezeichnung(L"S1"); r.SetAktiv(1); });
        f1 = Insert<T_VelmarBO_SerFlg>([&](auto& r) { r.SetSerie(serie); r.SetArt(1); r.SetKurzbezeichnung(L"F-1"); });
        f2 = Insert<T_VelmarBO_SerFlg>([&](auto& r) { r.SetSerie(serie); r.SetArt(1); r.SetKurzbezeichnung(L"F-2"); });
        for (const auto& kb : {std::pair{L"DE-1", L"EPDM schwarz"}, std::pair{L"DE-2", L"TPE grau"}})
            Insert<T_VelmarBO_TexteEckVbGlasleistenDichtungen>([&](auto& r) {
                r.SetProfilgruppe(gruppe);
                r.SetBezugkennung(kb.first);
                r.SetBezeichnung(kb.second);
            });
        int pos = 0;
        for (const wchar_t* t : {L"Anschlag außen", L"Mitte", L"Anschlag innen"}) {
            const int p = pos++;
            Insert<T_VelmarBO_TexteDichtRahmenFlg>([&](auto& r) { r.SetProfilgruppe(gruppe); r.SetArt(L"R"); r.SetPosition(p); r.SetText(t); r.SetZuordnung(p == 0 ? 2 : 1); });
        }
        for (int p : {0, 1})
            Insert<T_VelmarBO_TexteDichtRahmenFlg>([&](auto& r) { r.SetProfilgruppe(gruppe); r.SetArt(L"F"); r.SetPosition(p); r.SetText(p ? L"Flügel innen" : L"Flügel außen"); });
        // D-1 as the create dialog writes it.
        T_Uc_ALU_DichtungsSystem uc(&WorkSpace());
        uc.SetzeIDProfilgruppe(gruppe);
        M& m = *uc.GetModel();
        m.Init();
        m.SetKurzbezeichnung_Allg(L"D-1");
        m.SetBezeichnung_Allg(L"Dichtung eins");
        ASSERT_TRUE(env->GrantExclusiveAccess());
        ASSERT_TRUE(m.InsertSystemAllg(1));
        d1 = m.GibIDDichtSys();
        uc.SetzeKurzbezeichnung(L"D-1");
        ASSERT_TRUE(m.LoadDichtSysAllg());
        ASSERT_TRUE(m.LoadDichtSysRahmen(1));
        m.SetEckverbindung_DichtRahmen(L"DE-1");
        m.SetLieferform_DichtRahmen(1);
        ASSERT_TRUE(m.UpdateDichtSysRahmen());
        ASSERT_TRUE(m.LoadDichtGlas());
        m.SetBldVglAus_DichtGlas(L"DE-2");
        ASSERT_TRUE(m.UpdateDichtSysGlas());
        d2 = Insert<T_VelmarBO_SystemeAllg>([&](auto& r) { r.SetProfilgruppe(gruppe); r.SetArt(1); r.SetKurzbezeichnung(L"D-2"); r.SetAktiv(1); });
        for (int p : {0, 1})
            Insert<T_VelmarBO_SysDichtRahmen>([&](auto& r) { r.SetSystem(d2); r.SetArt(1); r.SetPosition(p); r.SetEckverbindung(L"DE-2"); r.SetAktiv(1); });
        OhneZugriff();
    }
    std::vector<T_Velmar_SysDichtRahmen> Zeilen(const T_ID& sys, int kind) {
        T_Error err;
        std::vector<T_Velmar_SysDichtRahmen> out;
        for (auto& r : T_RecordStore::SelectAs<T_Velmar_SysDichtRahmen>(
                 WorkSpace(), {{T_Velmar_SysDichtRahmen::F_System, sys}, {T_Velmar_SysDichtRahmen::F_Art, kind}}, {{T_Velmar_SysDichtRahmen::F_Position}}, err))
            out.push_back(*r);
        return out;
    }
    int Zugelassen(const T_ID& sys) {
        T_Error err;
        return static_cast<int>(
            T_RecordStore::SelectAs<T_Velmar_SerFlgZulSysteme>(WorkSpace(), {{T_Velmar_SerFlgZulSysteme::F_System, sys}}, {}, err).size());
    }
    static bool Waehle(T_DialogWindow& w, int liste, const T_LStringW& kurz) {
        T_ListView* l = w.Find<T_ListView>(liste);
        const int row = l ? l->FindRowByText(0, kurz) : -1;
        return row >= 0 && l->SelectRows({row});
    }
    T_ID gruppe, serie, f1, f2, d1, d2;
};
}  // namespace

// Opened from the series content list: the explorer lists the group's seal systems with the
// chosen one selected; opening makes the four tabs once, every tab shows the first record it
// is opened on (frame, sash and glass alike).
TEST_F(SealSystems, OpenedFromTheContentListEveryTabShowsTheFirstRecord) {
    Start();
    ASSERT_NE(Explorer(), nullptr);
    EXPECT_EQ(Spalte(Liste(), 0), (Strings{L"D-1", L"D-2"}));
    EXPECT_EQ(Liste()->GetSelection(), std::vector<int>{0});
    // The chosen one is open at once: the editor beside the explorer does not stand empty.
    EXPECT_EQ(Editor()->GetSubPacs().size(), 4u);
    EXPECT_EQ(Editor()->GetView()->Get<T_Label>(T_ALU_SystemEditorView::ID_KURZBEZ)->GetText(), L" D-1");
    Oeffne(L"D-1");
    ASSERT_EQ(Editor()->GetSubPacs().size(), 4u);
    EXPECT_EQ(Editor()->GetView()->Get<T_Label>(T_ALU_SystemEditorView::ID_KURZBEZ)->GetText(), L" D-1");
    EXPECT_EQ(Editor()->GetView()->Get<T_Label>(T_ALU_SystemEditorView::ID_BEZEICHNUNG)->GetText(), L" Dichtung eins");
    auto* allg = TabView<T_Pac_ALU_DichtSysBearbeiten>();
    EXPECT_EQ(allg->GetEdit(T_ALU_DichtSysAllgView::ID_BEZEICHNUNG)->GetText(), L"Dichtung eins");
    EXPECT_TRUE(allg->GetCheckBox(T_ALU_DichtSysAllgView::ID_AKTIV)->IsChecked());

    auto* rahmen = TabView<T_Pac_ALU_DichtSysRahmen>()->GetListe();
    ASSERT_EQ(rahmen->GetRowCount(), 10);
    EXPECT_EQ(rahmen->GetRow(0).GetColumnText(0), L"Anschlag außen");
    EXPECT_EQ(rahmen->GetRow(0).GetColumnText(1), T_TSTFormatFactory::GibTextfuerZuordnung(2));
    EXPECT_EQ(rahmen->GetRow(0).GetColumnText(2), L"DE-1");
    EXPECT_EQ(rahmen->GetRow(0).GetColumnText(3), L"EPDM schwarz");
    EXPECT_EQ(rahmen->GetRow(0).GetColumnText(4), ALU_DichtSys::GibTextLieferform(1));
    EXPECT_EQ(rahmen->GetRow(2).GetColumnText(0), L"Anschlag innen");
    EXPECT_EQ(rahmen->GetRow(3).GetColumnText(0), L"") << "no text for position 3";
    auto* fluegel = TabView<T_Pac_ALU_DichtSysFluegel>()->GetListe();
    ASSERT_EQ(fluegel->GetRowCount(), 10) << "the sash tab shows the first record too";
    EXPECT_EQ(Spalte(fluegel, 0)[1], L"Flügel innen");
    auto* glas = TabView<T_Pac_ALU_DichtSysGlas>()->GetListe();
    ASSERT_EQ(glas->GetRowCount(), 12) << "the glass tab shows the first record too";
    EXPECT_EQ(glas->GetRow(0).GetColumnText(3), L"DE-2");
    EXPECT_EQ(glas->GetRow(0).GetColumnText(4), L"TPE grau");
    EXPECT_EQ(glas->GetRow(0).GetColumnText(0), glas->GetRow(1).GetColumnText(0));
    EXPECT_NE(glas->GetRow(0).GetColumnText(1), glas->GetRow(1).GetColumnText(1));

    // A second opening makes no tabs more.
    Oeffne(L"D-1");
    EXPECT_EQ(Editor()->GetSubPacs().size(), 4u);
}

// A record with fewer seal rows than the one shown before leaves none of them behind, and the
// dialog on a row reads that record's row.
TEST_F(SealSystems, FewerRowsThanTheLastRecordLeaveNoneBehind) {
    Start();
    Oeffne(L"D-1");
    auto* rahmen = TabView<T_Pac_ALU_DichtSysRahmen>()->GetListe();
    ASSERT_EQ(rahmen->GetRowCount(), 10);
    Oeffne(L"D-2");
    EXPECT_EQ(Spalte(rahmen, 2), (Strings{L"DE-2", L"DE-2"}));
    EXPECT_EQ(Spalte(rahmen, 0), (Strings{L"Anschlag außen", L"Mitte"}));
    EXPECT_EQ(TabView<T_Pac_ALU_DichtSysFluegel>()->GetListe()->GetRowCount(), 0);
    Modal().AnswerDialog(L"TST_Dichtungsformelnbearbeiten", [](T_DialogWindow& w) {
        EXPECT_EQ(w.FindById(DView::ID_ECKVB)->GetText(), L"DE-2");
        EXPECT_EQ(w.Find<T_Edit>(DView::ID_POSTEXT)->GetText(), L"Mitte");
        return false;
    });
    EXPECT_TRUE(Befehl(rahmen, 1202, {1}));
    EXPECT_TRUE(Modal().AllAnswered());
}

// The frame and sash seal dialogs, one table over the twins: the corner connection from the
// chooser (refused without a row), the delivery forms of each twin, the active flag; without
// the exclusive access the dialog is read-only and the model refuses the write.
TEST_F(SealSystems, FrameAndSashSealRowsRoundTripThroughTheirDialogs) {
    Start();
    Oeffne(L"D-1");
    struct Fall {
        const char* name;
        T_ListView* liste;
        int kind;
        int lieferformen;
    };
    for (const Fall& f : {Fall{"frame", TabView<T_Pac_ALU_DichtSysRahmen>()->GetListe(), 1, 2},
                          Fall{"sash", TabView<T_Pac_ALU_DichtSysFluegel>()->GetListe(), 2, 3}}) {
        SCOPED_TRACE(f.name);
        OhneZugriff();
        Modal().AnswerDialog(L"TST_Dichtungsformelnbearbeiten", [&f](T_DialogWindow& w) {
            EXPECT_TRUE(w.FindById(DView::ID_ECKVB)->IsReadOnly());
            EXPECT_TRUE(w.FindById(DView::ID_AKTIV)->IsReadOnly());
            EXPECT_EQ(static_cast<int>(w.Find<T_ComboBox>(DView::ID_LIEFERFORM)->GetEntries().size()), f.lieferformen);
            return true;
        });
        Modal().AnswerMessage(L"TST_MSG_KEIN_SCHREIBZUGRIFF", T_MessageBox::ResOk);
        Modal().AnswerDialog(L"TST_Dichtungsformelnbearbeiten", [](T_DialogWindow&) { return false; });
        const std::string vorher = DatabaseContent(WorkSpace());
        EXPECT_TRUE(Frei(f.liste, 1202));
        EXPECT_TRUE(Befehl(f.liste, 1202, {1}));
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);

        ASSERT_TRUE(env->GrantExclusiveAccess());
        Modal().AnswerDialog(L"TST_Dichtungsformelnbearbeiten", [this](T_DialogWindow& w) {
            EXPECT_FALSE(w.FindById(DView::ID_ECKVB)->IsReadOnly());
            EXPECT_TRUE(w.Find<T_Edit>(DView::ID_POSTEXT)->IsReadOnly());
            // The chooser refuses to confirm without a row, then takes DE-2.
            Modal().AnswerDialog(L"TST_Eckverbindungen", [](T_DialogWindow& c) {
                c.Find<T_ListView>(6)->SetSelection({});
                return true;
            });
            Modal().AnswerDialog(L"TST_Eckverbindungen", [](T_DialogWindow& c) { return Waehle(c, 6, L"DE-2"); });
            EXPECT_TRUE(w.Find<T_PushButton>(DView::ID_ECKVB)->Click());
            EXPECT_EQ(w.FindById(DView::ID_ECKVB)->GetText(), L"DE-2");
            EXPECT_EQ(w.FindById(DView::ID_BEZEICHNUNG)->GetText(), L"TPE grau");
            EXPECT_TRUE(w.Find<T_CheckBox>(DView::ID_AKTIV)->Check(false));
            return w.Find<T_ComboBox>(DView::ID_LIEFERFORM)->Choose(1);
        });
        EXPECT_TRUE(Befehl(f.liste, 1202, {1}));
        EXPECT_TRUE(Modal().AllAnswered());
        const auto rows = Zeilen(d1, f.kind);
        ASSERT_EQ(rows.size(), 10u);
        EXPECT_EQ(rows[1].GetEckverbindung(), L"DE-2");
        EXPECT_EQ(rows[1].GetLieferform(), 1);
        EXPECT_EQ(rows[1].GetAktiv(), 0);
        EXPECT_EQ(f.liste->GetRow(1).GetColumnText(3), L"TPE grau") << "the list is filled again";
        EXPECT_EQ(f.liste->GetSelection(), std::vector<int>{1});
    }
}

// The twelve glass positions: each row opens on its own position and writes its own seal and
// delivery form (the sash's inside one too).
TEST_F(SealSystems, TwelveGlassPositionsEachEditItsOwnSeal) {
    Start();
    Oeffne(L"D-1");
    auto* glas = TabView<T_Pac_ALU_DichtSysGlas>()->GetListe();
    ASSERT_TRUE(env->GrantExclusiveAccess());
    for (int pos = 0; pos < 12; ++pos) {
        SCOPED_TRACE(pos);
        Modal().AnswerDialog(L"TST_Dichtungsformelnbearbeiten", [this, pos](T_DialogWindow& w) {
            Modal().AnswerDialog(L"TST_Eckverbindungen", [pos](T_DialogWindow& c) { return Waehle(c, 6, pos % 2 ? L"DE-1" : L"DE-2"); });
            EXPECT_TRUE(w.Find<T_PushButton>(GView::ID_ECKVB)->Click());
            return w.Find<T_ComboBox>(GView::ID_LIEFERFORM)->Choose(pos % 2);
        });
        EXPECT_TRUE(Befehl(glas, 1202, {pos}));
        EXPECT_TRUE(Modal().AllAnswered());
    }
    T_Uc_ALU_DichtungsSystem uc(&WorkSpace());
    uc.SetzeIDProfilgruppe(gruppe);
    uc.SetzeKurzbezeichnung(L"D-1");
    M& m = *uc.GetModel();
    ASSERT_TRUE(m.LoadDichtSysAllg());
    ASSERT_TRUE(m.LoadDichtGlas());
    EXPECT_EQ(m.GetBldVglAus_DichtGlas(), L"DE-2");
    EXPECT_EQ(m.GetBldVglInn_DichtGlas(), L"DE-1");
    EXPECT_EQ(m.GetFlgVglInn_DichtGlas(), L"DE-1");
    EXPECT_EQ(m.GetFlgVglInnLF_DichtGlas(), 1);
    EXPECT_EQ(m.GetFlgSprosseVglInn_DichtGlas(), L"DE-1");
    EXPECT_EQ(m.GetFlgSprosseVglAusLf_DichtGlas(), 0);
    EXPECT_EQ(Spalte(glas, 4)[11], L"EPDM schwarz");
    EXPECT_EQ(Spalte(glas, 5)[11], ALU_DichtSys::GibTextLieferform(1));
}

// General tab: the description and active flag are saved; the short name stays read-only in
// the shipped version; without the exclusive access nothing is editable.
TEST_F(SealSystems, GeneralTabSavesItsFields) {
    Start();
    Oeffne(L"D-1");
    auto* allg = TabView<T_Pac_ALU_DichtSysBearbeiten>();
    EXPECT_TRUE(allg->GetEdit(T_ALU_DichtSysAllgView::ID_BEZEICHNUNG)->IsReadOnly());
    ASSERT_TRUE(env->GrantExclusiveAccess());
    EXPECT_TRUE(allg->GetEdit(T_ALU_DichtSysAllgView::ID_KURZBEZ)->IsReadOnly());
    ASSERT_TRUE(allg->GetEdit(T_ALU_DichtSysAllgView::ID_BEZEICHNUNG)->Type(L"Dichtung neu"));
    ASSERT_TRUE(allg->GetCheckBox(T_ALU_DichtSysAllgView::ID_AKTIV)->Check(false));
    ASSERT_TRUE(allg->GetEdit(T_ALU_DichtSysAllgView::ID_ONLINE)->Type(L" online "));
    allg->GetEdit(T_ALU_DichtSysAllgView::ID_BEZEICHNUNG)->SetFocus();
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    T_Error err;
    auto rec = T_RecordStore::LoadAs<T_Velmar_SystemeAllg>(WorkSpace(), d1, err);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->GetBezeichnung(), L"Dichtung neu");
    EXPECT_EQ(rec->GetAktiv(), 0);
    EXPECT_EQ(rec->GetOnline(), L" online ");
}

// Create from the explorer: blank and taken names are refused with their messages and change
// nothing; the new system gets its seal positions, is appended and selected; with
// construction safety the activation permits it in the checked sash systems only.
TEST_F(SealSystems, CreatedSystemIsListedAndActivatedInTheCheckedSashSystems) {
    Start(true);
    ASSERT_TRUE(env->GrantExclusiveAccess());
    const std::string vorher = DatabaseContent(WorkSpace());
    Modal().AnswerDialog(L"TST_Dichtungssystem_anlegen", [](T_DialogWindow& w) { return w.Find<T_Edit>(T_ALU_DichtSysAllgView::ID_KURZBEZ)->Type(L"   "); });
    Modal().AnswerMessage(L"TST_MSG_Kurzbez_Fehlt", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Dichtungssystem_anlegen", [](T_DialogWindow& w) { return w.Find<T_Edit>(T_ALU_DichtSysAllgView::ID_KURZBEZ)->Type(L" d-1 "); });
    Modal().AnswerMessage(L"TST_MSG_vorhanden", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Dichtungssystem_anlegen", [](T_DialogWindow&) { return false; });
    EXPECT_TRUE(Befehl(Liste(), 1200));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);

    Modal().AnswerDialog(L"TST_Dichtungssystem_anlegen", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_CheckBox>(T_ALU_DichtSysAllgView::ID_AKTIV)->IsChecked());
        return w.Find<T_Edit>(T_ALU_DichtSysAllgView::ID_KURZBEZ)->Type(L" D-NEU ");
    });
    Modal().AnswerDialog(L"TST_Dichtungssystem_aktivieren", [](T_DialogWindow& w) {
        T_ListView* l = w.Find<T_ListView>(T_Pac_View_ALU_DichtSysAktivieren::ID_LISTE);
        EXPECT_EQ(Spalte(l, 1), (Strings{L"F-1", L"F-2"}));
        EXPECT_EQ(Spalte(l, 0), (Strings{L"S1", L"S1"}));
        EXPECT_TRUE(l->GetRow(0).checked && l->GetRow(1).checked) << "every row starts checked";
        return l->CheckRow(1, false);
    });
    EXPECT_TRUE(Befehl(Liste(), 1200));
    EXPECT_TRUE(Modal().AllAnswered());
    const T_ID neu = SystemNamens(L"D-NEU");
    ASSERT_TRUE(neu.IsValid());
    EXPECT_EQ(Zeilen(neu, 1).size(), 10u);
    EXPECT_EQ(Zeilen(neu, 2).size(), 10u);
    EXPECT_EQ(Spalte(Liste(), 0), (Strings{L"D-1", L"D-2", L"D-NEU"}));
    EXPECT_EQ(Liste()->GetSelection(), std::vector<int>{2});
    T_Error err;
    auto zul = T_RecordStore::SelectAs<T_Velmar_SerFlgZulSysteme>(WorkSpace(), {{T_Velmar_SerFlgZulSysteme::F_System, neu}}, {}, err);
    ASSERT_EQ(zul.size(), 1u);
    EXPECT_EQ(zul.front()->GetSerFlg(), f1);
    EXPECT_EQ(zul.front()->GetAktiv(), 1);
}

// A failure in the activation rolls every permission back and is shown; the dialog stays open
// and a second try permits them all.
TEST_F(SealSystems, FailedActivationChangesNothingAndIsShown) {
    Start(true);
    ASSERT_TRUE(env->GrantExclusiveAccess());
    Modal().AnswerDialog(L"TST_Dichtungssystem_anlegen", [](T_DialogWindow& w) { return w.Find<T_Edit>(T_ALU_DichtSysAllgView::ID_KURZBEZ)->Type(L"D-3"); });
    std::unique_ptr<T_InjectedFault> fault;
    Modal().AnswerDialog(L"TST_Dichtungssystem_aktivieren", [&](T_DialogWindow&) {
        fault = std::make_unique<T_InjectedFault>(WorkSpace(), T_Fault::FullDisk(2));
        return true;
    });
    Modal().AnswerMessage({}, T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Dichtungssystem_aktivieren", [&](T_DialogWindow&) {
        EXPECT_TRUE(fault->Fired());
        fault.reset();
        EXPECT_EQ(Zugelassen(SystemNamens(L"D-3")), 0) << "the first permission was rolled back";
        return true;
    });
    EXPECT_TRUE(Befehl(Liste(), 1200));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Zugelassen(SystemNamens(L"D-3")), 2);
}

// Save as from the explorer: the name is trimmed, so the copy is listed and selected; the copy
// holds the seal rows and glass seals but not where the original is permitted; an injected
// failure leaves the database as it was and is shown.
TEST_F(SealSystems, SaveAsIsTrimmedListedAndAllOrNothing) {
    Start();
    ASSERT_TRUE(env->GrantExclusiveAccess());
    T_Uc_ALU_DichtungsSystem uc(&WorkSpace());
    uc.SetzeIDProfilgruppe(gruppe);
    ASSERT_TRUE(uc.GetModel()->SerFlgZulSystemeUpdaten({f1}, d1));
    const std::string vorher = DatabaseContent(WorkSpace());
    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow& w) { return w.Find<T_Edit>(T_ALU_SaveAsView::ID_KURZBEZ)->Type(L"D-KOPIE"); });
    Modal().AnswerMessage({}, T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow&) { return false; });
    {
        T_InjectedFault fault(WorkSpace(), T_Fault::FullDisk(3));
        EXPECT_TRUE(Befehl(Liste(), 1212, {0}));
        EXPECT_TRUE(fault.Fired());
    }
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    EXPECT_EQ(Spalte(Liste(), 0), (Strings{L"D-1", L"D-2"}));

    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow& w) { return w.Find<T_Edit>(T_ALU_SaveAsView::ID_KURZBEZ)->Type(L"  D-KOPIE "); });
    EXPECT_TRUE(Befehl(Liste(), 1212, {0}));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Spalte(Liste(), 0), (Strings{L"D-1", L"D-2", L"D-KOPIE"}));
    EXPECT_EQ(Liste()->GetSelection(), std::vector<int>{2});
    const T_ID kopie = SystemNamens(L"D-KOPIE");
    ASSERT_TRUE(kopie.IsValid());
    const auto rows = Zeilen(kopie, 1);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0].GetEckverbindung(), L"DE-1");
    EXPECT_EQ(Zeilen(kopie, 2).size(), 10u);
    EXPECT_EQ(Zugelassen(kopie), 0);
    EXPECT_EQ(Zugelassen(d1), 1);
}

// Deleting asks, takes what the system owns, and a refused deletion is told and leaves its row.
TEST_F(SealSystems, DeletionTakesWhatItOwnsAndRefusalsAreTold) {
    Start();
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    Modal().AnswerMessage({}, T_MessageBox::ResOk);
    // Without the access the command is not offered; the model refuses it all the same.
    T_TSTUserSettings::GetUserSettings().SetUserExclusiv(true);
    EXPECT_TRUE(Befehl(Liste(), 1201, {0}));
    EXPECT_TRUE(Modal().AllAnswered());
    ASSERT_EQ(Modal().Messages().size(), 2u);
    EXPECT_EQ(Modal().Messages()[1].textKey, T_LStringW(L"TST_MSG_KEIN_SCHREIBZUGRIFF"));
    EXPECT_EQ(Spalte(Liste(), 0), (Strings{L"D-1", L"D-2"}));
    OhneZugriff();
    ASSERT_TRUE(env->GrantExclusiveAccess());
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    EXPECT_TRUE(Befehl(Liste(), 1201, {0}));
    EXPECT_EQ(Spalte(Liste(), 0), (Strings{L"D-2"}));
    EXPECT_EQ(Zeilen(d1, 1).size(), 0u);
    EXPECT_EQ(Zeilen(d1, 2).size(), 0u);
    EXPECT_EQ(Liste()->GetSelection(), std::vector<int>{0});
}
