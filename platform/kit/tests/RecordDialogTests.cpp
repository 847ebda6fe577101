#include "platform/business/common/tests/TestGeraetModel.h"
#include "platform/business/common/ModelUseCase.h"
#include "platform/kit/RecordDialog.h"
#include "platform/settings/Validators.h"

// A device record: a short name is required (the check) and unique (checked again in the
// write's transaction, so a taken name is refused by the save itself).
class T_KitGeraetModel : public T_Model_Basis {
public:
    explicit T_KitGeraetModel(IWorkSpace* ws) : T_Model_Basis(ws) {}
    T_Velmar_TestGeraet& Geraet() { return m_geraet.Rec(); }
    bool Laden(const T_ID& id) { return m_parts.Load(m_ws, id, m_errors); }
    void Neu() {
        m_parts.Clear();
        m_parts.TakeSnapshot();
    }
    bool Pruefen() {
        if (Geraet().GetKurzbez().Trimmed().empty()) m_errors.AddTailErrKey(L"TST_MSG_Kurzbez_Fehlt");
        return !m_errors.HasErrors();
    }
    bool Speichern() {
        auto frei = [this](IWorkSpace& ws, T_Error& e) {
            T_Error err;
            for (const auto& r : T_RecordStore::SelectAs<T_Velmar_TestGeraet>(ws, {{"Kurzbez", T_Value(Geraet().GetKurzbez()), T_Filter::SameShortName}}, {}, err))
                if (r->GetID() != Geraet().GetID()) {
                    e.AddTailErrKey(L"TST_PreisgruppeSchonvorhanden");
                    return false;
                }
            return true;
        };
        return m_parts.Write(m_ws, Geraet(), {}, true, m_errors, frei);
    }
    bool ReloadData() override { return !Geraet().GetID().IsValid() || Laden(Geraet().GetID()); }
    void RefreshData() override { m_parts.Restore(); }

private:
    T_RootPart<T_Velmar_TestGeraet> m_geraet;
    T_ModelParts m_parts{m_geraet};
};

PX_MODEL_USECASE(T_Uc_KitGeraet, T_KitGeraetModel);

using M = T_KitGeraetModel;

// The record dialog of a device: short name, width and active flag on a panel of three fields.
class T_KitGeraetDialog : public T_ALU_RecordDialog<T_Uc_KitGeraet> {
    PX_CLASS(T_KitGeraetDialog)
public:
    T_KitGeraetDialog(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& id) : T_ALU_RecordDialog(runMode, parent) {
        M* m = Modell();
        if (!m) return;
        if (id.IsValid()) m->Laden(id);
        else m->Neu();
        Installiere(m, {{L"ALU_PROFILDAEMMZONE", L"DLG_KIT_GERAET", 3, 3},
                        {ALU_Bind::Text<M>(3, ALU_Field(&M::Geraet, T_Velmar_TestGeraet::F_Kurzbez)),
                         ALU_Bind::Number<M>(4, ALU_Field(&M::Geraet, T_Velmar_TestGeraet::F_Breite), T_TSTValidatorFactory::GetStangenlaenge_DoubleValidator(0.0, 9999.0)),
                         ALU_Bind::Check<M>(6, ALU_Field(&M::Geraet, T_Velmar_TestGeraet::F_Aktiv))},
                        &M::Pruefen,
                        &M::Speichern});
    }
};

class RecordDialogTest : public GeraetTest {
protected:
    void SetUp() override {
        GeraetTest::SetUp();
        TGetUcServer().RegisterUseCase(L"T_Uc_KitGeraet", &T_Uc_KitGeraet::Create, &ws());
    }
    void TearDown() override {
        TGetUcServer().Clear();
        GeraetTest::TearDown();
    }
    bool Run(const T_ID& id = T_ID()) {
        T_KitGeraetDialog dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"KIT_GERAET"), nullptr, id);
        return dlg.Start();
    }
    std::vector<T_LStringW> Namen() {
        T_Error err;
        std::vector<T_LStringW> out;
        for (const auto& r : T_RecordStore::SelectAs<T_Velmar_TestGeraet>(ws(), {}, {{"Kurzbez"}}, err)) out.push_back(r->GetKurzbez());
        return out;
    }
    T_ScriptedModalDriver& Modal() { return env->Modal(); }
};

// The check refuses a missing name, the save a taken one: each is shown once and the dialog
// stays open with the input, until a free name is saved.
TEST_F(RecordDialogTest, RefusalsAreShownAndKeepTheDialogOpenUntilTheSave) {
    Stored(L"A1", {});
    auto typ = [](const wchar_t* name) {
        return [name](T_DialogWindow& w) { return w.Find<T_Edit>(3)->Type(name) && w.Find<T_Edit>(4)->Type(L"7"); };
    };
    Modal().AnswerDialog(L"KIT_GERAET", typ(L"   "));
    Modal().AnswerMessage(L"TST_MSG_Kurzbez_Fehlt", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"KIT_GERAET", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(4)->GetText(), L"7") << "the input is kept";
        return w.Find<T_Edit>(3)->Type(L"a1");
    });
    Modal().AnswerMessage(L"TST_PreisgruppeSchonvorhanden", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"KIT_GERAET", typ(L"B2"));
    EXPECT_TRUE(Run());
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Namen(), (std::vector<T_LStringW>{L"A1", L"B2"}));
}

// Confirming a stored record writes what was typed; cancelling writes nothing and gives the
// model back the record as it was read, also after a refused confirmation.
TEST_F(RecordDialogTest, SaveWritesAndCancelRestores) {
    const T_ID a = Stored(L"A1", {});
    Stored(L"C3", {});
    M* m = TGetUcServer().Get<T_Uc_KitGeraet>()->GetModel();

    Modal().AnswerDialog(L"KIT_GERAET", [](T_DialogWindow& w) { return w.Find<T_Edit>(3)->Type(L"C3"); });
    Modal().AnswerMessage(L"TST_PreisgruppeSchonvorhanden", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"KIT_GERAET", [](T_DialogWindow&) { return false; });
    EXPECT_FALSE(Run(a));
    EXPECT_EQ(m->Geraet().GetKurzbez(), L"A1") << "cancel restores";
    EXPECT_EQ(Namen(), (std::vector<T_LStringW>{L"A1", L"C3"}));

    Modal().AnswerDialog(L"KIT_GERAET", [](T_DialogWindow& w) { return w.Find<T_Edit>(3)->Type(L"A2") && w.Find<T_CheckBox>(6)->Check(true); });
    EXPECT_TRUE(Run(a));
    EXPECT_TRUE(Modal().AllAnswered());
    T_KitGeraetModel check(&ws());
    ASSERT_TRUE(check.Laden(a));
    EXPECT_EQ(check.Geraet().GetKurzbez(), L"A2");
    EXPECT_TRUE(check.Geraet().GetAktiv());
}

// Without the exclusive access every bound field is read-only.
TEST_F(RecordDialogTest, FieldsTakeInputOnlyWithTheExclusiveAccess) {
    for (bool exklusiv : {true, false}) {
        SCOPED_TRACE(exklusiv);
        T_TSTUserSettings::GetUserSettings().SetUserExclusiv(exklusiv);
        T_TSTUserSettings::GetUserSettings().SetPacAccess(exklusiv ? 0 : 1);
        Modal().AnswerDialog(L"KIT_GERAET", [exklusiv](T_DialogWindow& w) {
            for (int id : {3, 4, 6}) EXPECT_EQ(w.FindById(id)->IsReadOnly(), !exklusiv) << id;
            return false;
        });
        EXPECT_FALSE(Run());
        EXPECT_TRUE(Modal().AllAnswered());
    }
}

// The agent's defaults: no child widget, stopping asks nothing, and the generic ids are handed
// on as the component's own while other ids stay unhandled.
TEST_F(RecordDialogTest, AgentAndControllerDefaults) {
    T_KitGeraetDialog dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"KIT_GERAET"), nullptr, T_ID());
    ASSERT_NE(dlg.GetView(), nullptr);
    ASSERT_NE(dlg.GetCtrl(), nullptr);
    EXPECT_EQ(dlg.GetPacBaseWidget(L"any"), nullptr);
    EXPECT_FALSE(dlg.GetCtrl()->IsInValid());
    for (int id : {50040, 50041, 50042, 50043, 1206}) {
        bool handled = true;
        dlg.GetCtrl()->DispatchCommand(id, handled, false);
        EXPECT_FALSE(handled) << id << ": the record dialog names no own commands";
    }
    const T_ALU_GenericIds ids{1206, 1207, 1210, 1212};
    const std::pair<int, int> faelle[] = {{50041, 1206}, {50040, 1207}, {50042, 1210}, {50043, 1212}, {1206, 0}, {50044, 0}};
    for (auto [generic, own] : faelle) EXPECT_EQ(ids.Target(generic), own) << generic;
    EXPECT_EQ(T_ALU_GenericIds{}.Target(50041), 0);
}
