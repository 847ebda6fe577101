#include "platform/business/common/tests/TestGeraetModel.h"
#include "platform/core/UserManager.h"
#include "platform/settings/PageBindings.h"

namespace {
using M = T_TestGeraetModel;
using G = T_Velmar_TestGeraet;
namespace B = ALU_Bind;
enum { ID_KURZ = 1, ID_BREITE, ID_STUECK, ID_KLASSE, ID_AKTIV, ID_HERSTELLER, ID_HOEHE, ID_FARBE };

T_ListItemList Klassen(M&) {
    T_ListItemList rows;
    for (int i = 0; i < 3; ++i) rows.emplace_back(std::vector<T_LStringW>{L"Klasse " + T_LStringW::Number(i)}, T_ListItemData{T_ID(), i});
    return rows;
}

// The page of the tests, declared as a page of the module declares its own.
std::vector<T_Binding<M>> Tabelle() {
    return {
        B::Text<M>(ID_KURZ, ALU_Field(&M::Geraet, G::F_Kurzbez)),
        B::Number<M>(ID_BREITE, ALU_Field(&M::Geraet, G::F_Breite), T_TSTValidatorFactory::GetMass_DoubleValidator(0, 1e6)),
        B::Number<M>(ID_STUECK, ALU_Field(&M::Geraet, G::F_Stueck), T_TSTValidatorFactory::GetIntValidator(0, 1000)),
        B::Combo<M>(ID_KLASSE, ALU_Field(&M::Geraet, G::F_Klasse), Klassen, false),
        B::Check<M>(ID_AKTIV, ALU_Field(&M::Geraet, G::F_Aktiv)),
        B::Choose<M>(ID_HERSTELLER, ALU_Field(&M::Geraet, G::F_Hersteller),
                     [](M&, const T_Value& v) { return v == T_Value(T_ID()) ? T_LStringW(L"-") : L"H" + ValueToText(v); }),
        B::Number<M>(ID_HOEHE, ALU_GetSet(&M::GetMasseHoehe, &M::SetMasseHoehe), T_TSTValidatorFactory::GetMass_DoubleValidator(0, 1e6)),
    };
}

class T_TestSeite : public T_View_Basis {
public:
    T_TestSeite(M* model, T_WidgetContainer* base, std::vector<T_Binding<M>> table)
        : T_View_Basis(nullptr, model, base), bindings(*this, [model] { return model; }, std::move(table)) {}
    void Refresh() override { bindings.Refresh(); }
    void UpdateModelData() override { bindings.UpdateModelData(); }
    void SetPacWidgetAccessState(int state) override { bindings.SetAccessState(state); }
    T_PageBindings<M> bindings;
};

class PageBindingTest : public GeraetTest {
protected:
    void SetUp() override {
        GeraetTest::SetUp();
        base = std::make_unique<T_Panel>(nullptr, 0);
        for (int id : {ID_KURZ, ID_BREITE, ID_STUECK, ID_HOEHE, ID_FARBE}) base->AddChild(std::make_unique<T_Edit>(base.get(), id));
        base->AddChild(std::make_unique<T_ComboBox>(base.get(), ID_KLASSE));
        base->AddChild(std::make_unique<T_CheckBox>(base.get(), ID_AKTIV));
        base->AddChild(std::make_unique<T_PushButton>(base.get(), ID_HERSTELLER));
    }
    void TearDown() override {
        seite.reset();
        base.reset();
        GeraetTest::TearDown();
    }
    void Oeffne(std::vector<T_Binding<M>> table = Tabelle()) {
        seite = std::make_unique<T_TestSeite>(model.get(), base.get(), std::move(table));
        seite->bindings.Attach();
        seite->WatchContentChanges();
    }
    // Loads the device and shows it as a page does on its reload message.
    void Zeige(const T_ID& id) {
        ASSERT_TRUE(model->Load(id));
        seite->Refresh();
        seite->SetContentChanged(false);
    }
    // The page saved as the save command does it: write back, then the model's update.
    bool Speichere() {
        seite->UpdateModelData();
        return model->Update();
    }
    T_Edit* Feld(int id) { return base->Find<T_Edit>(id); }
    T_Velmar_TestGeraet Gespeichert(const T_ID& id) {
        T_Error err;
        auto r = T_RecordStore::LoadAs<T_Velmar_TestGeraet>(ws(), id, err);
        return r ? *r : T_Velmar_TestGeraet();
    }
    T_ID Geraet(int klasse, T_ID hersteller = T_ID()) {
        T_TestGeraetModel m(&ws());
        m.Geraet().SetKurzbez(L"G" + T_LStringW::Number(klasse));
        m.Geraet().SetBreite(12.345);
        m.Geraet().SetStueck(3);
        m.Geraet().SetKlasse(klasse);
        m.Geraet().SetHersteller(hersteller);
        m.Masse().SetHoehe(40.0);
        EXPECT_TRUE(m.Insert()) << ErrorsOf(m.GetErrors());
        return m.Geraet().GetID();
    }

    std::unique_ptr<T_Panel> base;
    std::unique_ptr<T_TestSeite> seite;
};

// Every row of the table: what the page shows, what a user's change writes, and that the
// widget refuses the user without the exclusive access (and the page stays unchanged).
TEST_F(PageBindingTest, EveryBoundFieldShownWrittenAndReadOnlyWithoutAccess) {
    struct Fall {
        int id;
        T_LStringW shown;  // text of an edit or button; the combo's row text; "1"/"0" for a check
        std::function<bool(T_Widget*)> gesture;
        std::function<bool(M&)> written;
    };
    const T_ID maker(4711);
    const std::vector<Fall> faelle = {
        {ID_KURZ, L"G1", [](T_Widget* w) { return static_cast<T_Edit*>(w)->Type(L"NEU"); },
         [](M& m) { return m.Geraet().GetKurzbez() == L"NEU"; }},
        {ID_BREITE, L"12,345", [](T_Widget* w) { return static_cast<T_Edit*>(w)->Type(L"7,5"); },
         [](M& m) { return m.Geraet().GetBreite() == 7.5; }},
        {ID_STUECK, L"3", [](T_Widget* w) { return static_cast<T_Edit*>(w)->Type(L"1,0"); },
         [](M& m) { return m.Geraet().GetStueck() == 1; }},
        {ID_KLASSE, L"Klasse 1", [](T_Widget* w) { return static_cast<T_ComboBox*>(w)->Choose(2); },
         [](M& m) { return m.Geraet().GetKlasse() == 2; }},
        {ID_AKTIV, L"0", [](T_Widget* w) { return static_cast<T_CheckBox*>(w)->Check(true); },
         [](M& m) { return m.Geraet().GetAktiv(); }},
        {ID_HERSTELLER, L"-", [this, maker](T_Widget* w) {
             return static_cast<T_PushButton*>(w)->Click() && seite->bindings.SetChosen(ID_HERSTELLER, T_Value(maker), L"H4711");
         },
         [maker](M& m) { return m.Geraet().GetHersteller() == maker; }},
        {ID_HOEHE, L"40,00", [](T_Widget* w) { return static_cast<T_Edit*>(w)->Type(L"41"); },
         [](M& m) { return m.Masse().GetHoehe() == 41.0; }},
    };
    Oeffne();
    const T_ID id = Geraet(1);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.id);
        Zeige(id);
        T_Widget* w = base->FindById(f.id);
        T_LStringW shown = w->GetText();
        if (auto* box = dynamic_cast<T_ComboBox*>(w)) shown = box->GetCurrent() >= 0 ? box->GetEntries()[box->GetCurrent()].text : L"";
        if (auto* c = dynamic_cast<T_CheckBox*>(w)) shown = c->IsChecked() ? L"1" : L"0";
        EXPECT_EQ(shown.ToUtf8(), f.shown.ToUtf8());

        // Without the access: refused, nothing changed.
        T_TSTUserSettings::GetUserSettings().SetPacAccess(1);
        seite->Refresh();
        EXPECT_TRUE(w->IsReadOnly());
        EXPECT_FALSE(f.gesture(w));
        EXPECT_FALSE(seite->IsContentChanged());
        EXPECT_FALSE(seite->bindings.IsChanged());

        // With it: the change is written and stored.
        T_TSTUserSettings::GetUserSettings().SetPacAccess(0);
        seite->Refresh();
        ASSERT_TRUE(f.gesture(w));
        EXPECT_TRUE(seite->bindings.IsChanged());
        ASSERT_TRUE(Speichere()) << ErrorsOf(model->GetErrors());
        T_TestGeraetModel stored(&ws());
        ASSERT_TRUE(stored.Load(id));
        EXPECT_TRUE(f.written(stored));
        // Back to the first state for the next row.
        T_TestGeraetModel undo(&ws());
        ASSERT_TRUE(undo.Load(id));
        undo.Geraet().SetKurzbez(L"G1");
        undo.Geraet().SetBreite(12.345);
        undo.Geraet().SetStueck(3);
        undo.Geraet().SetKlasse(1);
        undo.Geraet().SetAktiv(false);
        undo.Geraet().SetHersteller(T_ID());
        undo.Masse().SetHoehe(40.0);
        ASSERT_TRUE(undo.Update());
    }
}

// A save refused after the write-back (a taken name) keeps the page open: the user changes the
// fields back to what they showed and saves again, and the model has the shown values again,
// not the refused ones.
TEST_F(PageBindingTest, FieldsChangedBackAfterARefusedSaveGiveTheShownValuesBack) {
    Oeffne();
    const T_ID id = Geraet(1);
    Zeige(id);
    ASSERT_TRUE(Feld(ID_KURZ)->Type(L"NEU"));
    ASSERT_TRUE(Feld(ID_BREITE)->Type(L"7,5"));
    ASSERT_TRUE(base->Find<T_ComboBox>(ID_KLASSE)->Choose(2));
    seite->UpdateModelData();
    EXPECT_EQ(model->Geraet().GetKurzbez(), L"NEU");
    EXPECT_EQ(model->Geraet().GetKlasse(), 2);
    ASSERT_TRUE(Feld(ID_KURZ)->Type(L"G1"));
    ASSERT_TRUE(Feld(ID_BREITE)->Type(L"12,345"));
    ASSERT_TRUE(base->Find<T_ComboBox>(ID_KLASSE)->Choose(1));
    ASSERT_TRUE(Speichere()) << ErrorsOf(model->GetErrors());
    const T_Velmar_TestGeraet g = Gespeichert(id);
    EXPECT_EQ(g.GetKurzbez(), L"G1");
    EXPECT_EQ(g.GetBreite(), 12.345);
    EXPECT_EQ(g.GetKlasse(), 1);
}

// A device whose stored class has no combo row, opened after one whose class has a row: the
// combo selects nothing, and saving a change of the short name keeps the stored class. The
// choose button keeps its stored value too, and the number keeps its digits.
TEST_F(PageBindingTest, StoredValueWithoutRowSurvivesASave) {
    Oeffne();
    const T_ID mitZeile = Geraet(1);
    const T_ID ohneZeile = Geraet(7, T_ID(99));
    Zeige(mitZeile);
    EXPECT_EQ(base->Find<T_ComboBox>(ID_KLASSE)->GetCurrent(), 1);
    Zeige(ohneZeile);
    EXPECT_EQ(base->Find<T_ComboBox>(ID_KLASSE)->GetCurrent(), -1);
    EXPECT_EQ(base->Find<T_PushButton>(ID_HERSTELLER)->GetText(), L"H99");
    ASSERT_TRUE(Feld(ID_KURZ)->Type(L"Umbenannt"));
    EXPECT_TRUE(seite->IsContentChanged());
    ASSERT_TRUE(Speichere()) << ErrorsOf(model->GetErrors());
    const T_Velmar_TestGeraet g = Gespeichert(ohneZeile);
    EXPECT_EQ(g.GetKurzbez(), L"Umbenannt");
    EXPECT_EQ(g.GetKlasse(), 7);
    EXPECT_EQ(g.GetHersteller(), T_ID(99));
    EXPECT_EQ(g.GetBreite(), 12.345) << "a number whose text is unchanged is not written back";
}

// One number reading for validator and reader: what the field accepts is what is stored;
// what it refuses changes nothing.
TEST_F(PageBindingTest, NumbersReadAsTheValidatorAccepts) {
    Oeffne();
    const T_ID id = Geraet(1);
    Zeige(id);
    struct Fall { const wchar_t* text; bool accepted; int stored; };
    for (const Fall& f : {Fall{L"1,0", true, 1}, Fall{L"12", true, 12}, Fall{L"1,5", false, 3}, Fall{L"x", false, 3},
                          Fall{L"2000", false, 3}}) {
        SCOPED_TRACE(T_LStringW(f.text).ToUtf8());
        ASSERT_TRUE(model->Load(id));
        model->Geraet().SetStueck(3);
        ASSERT_TRUE(model->Update());
        Zeige(id);
        EXPECT_EQ(Feld(ID_STUECK)->Type(f.text), f.accepted);
        ASSERT_TRUE(Speichere());
        EXPECT_EQ(Gespeichert(id).GetStueck(), f.stored);
        double v = -1;
        EXPECT_EQ(ALU_ReadNumber(Feld(ID_STUECK), v), true);
        EXPECT_EQ(v, f.stored);
    }
}

// A field added to a record's declaration reaches a page through one row of its table.
TEST_F(PageBindingTest, OneTableRowShowsANewlyDeclaredField) {
    auto table = Tabelle();
    table.push_back(B::Text<M>(ID_FARBE, ALU_Field(&M::Masse, T_Velmar_TestGeraetMass::F_Farbe)));
    Oeffne(std::move(table));
    const T_ID id = Geraet(1);
    ASSERT_TRUE(model->Load(id));
    model->Masse().SetFarbe(L"blau");
    ASSERT_TRUE(model->Update());
    Zeige(id);
    EXPECT_EQ(Feld(ID_FARBE)->GetText(), L"blau");
    ASSERT_TRUE(Feld(ID_FARBE)->Type(L"rot"));
    ASSERT_TRUE(Speichere());
    T_TestGeraetModel stored(&ws());
    ASSERT_TRUE(stored.Load(id));
    EXPECT_EQ(stored.Masse().GetFarbe(), L"rot");
    T_TSTUserSettings::GetUserSettings().SetPacAccess(1);
    seite->Refresh();
    EXPECT_FALSE(Feld(ID_FARBE)->Type(L"gelb"));
}

// Visibility per row: a hidden field is not written back.
TEST_F(PageBindingTest, HiddenFieldsWriteNothing) {
    auto table = Tabelle();
    table[1].ShownWhen([](M& m) { return m.Geraet().GetKlasse() != 1; });
    Oeffne(std::move(table));
    const T_ID id = Geraet(1);
    Zeige(id);
    EXPECT_FALSE(Feld(ID_BREITE)->IsVisible());
    Feld(ID_BREITE)->SetText(L"99");
    ASSERT_TRUE(Speichere());
    EXPECT_EQ(Gespeichert(id).GetBreite(), 12.345);
}
}  // namespace

// A row whose widget id the panel lacks is reported once per page (the test environment fails a
// test on any); the page's other rows work as before.
TEST_F(PageBindingTest, ARowWhoseWidgetThePanelLacksIsReported) {
    ALU_TakeBindingFaults();
    auto table = Tabelle();
    table.push_back(B::Text<M>(99, ALU_Field(&M::Geraet, G::F_Kurzbez)));
    Oeffne(std::move(table));
    const T_ID id = Geraet(1);
    Zeige(id);
    seite->Refresh();
    const auto faults = ALU_TakeBindingFaults();
    ASSERT_EQ(faults.size(), 1u) << ALU_DescribeBindingFaults(faults);
    EXPECT_EQ(faults[0].id, 99);
    EXPECT_NE(faults[0].page.find("T_TestSeite"), std::string::npos) << faults[0].page;
    EXPECT_EQ(Feld(ID_KURZ)->GetText(), L"G1");
    Oeffne();
    Zeige(id);
    EXPECT_TRUE(ALU_TakeBindingFaults().empty());
}
