/*
 * Builds a small device model out of a root record, one dimensions record and a list of child
 * parts with nested notes, and a test fixture that runs it against a database. The model hands
 * loading, restoring, updating and inserting to one parts object, which is told of the pieces in
 * the constructor. The fixture creates the environment first, registers the tables, obtains the
 * exclusive access and only then creates the model, which works on the environment's workspace.
 */
#pragma once
#include "platform/business/common/ModelParts.h"
#include "platform/data/BoFactory.h"
#include "platform/data/DeclareRecords.h"
#include "platform/data/Records.h"
#include "platform/data/SchemaRegistry.h"
#include "platform/framework/Model.h"
#include "platform/testsupport/TestEnvironment.h"

#define PX_TABLES_FILE "platform/business/common/tests/PartTables.def"
#include "platform/data/DeclareRecords.inc"
#undef PX_TABLES_FILE

inline std::string ErrorsOf(const T_Error& e) {
    // Each entry's text is followed by a space, and an error without entries gives an empty
    // string.
    std::string out;
    for (const auto& x : e.GetEntries()) out += x.text.ToUtf8() + " ";
    return out;
}

// A part with notes of its own (nested rows).
class T_TestTeil : public T_Velmar_TestGeraetTeil {
public:
    std::vector<T_Velmar_TestTeilNotiz>& Notizen() { return m_notizen; }
    const std::vector<T_Velmar_TestTeilNotiz>& Notizen() const { return m_notizen; }
private:
    std::vector<T_Velmar_TestTeilNotiz> m_notizen;
};

// A model declared as parts, as a master-data model of the module declares its own.
class T_TestGeraetModel : public T_Model_Basis {
public:
    // Registers the dimensions and the child list with m_parts; the root is already there through
    // the member initializer. The notes hang below the child list, so they are added to m_teile
    // and not to m_parts.
    explicit T_TestGeraetModel(IWorkSpace* ws) : T_Model_Basis(ws) {
        m_parts.Add(m_mass);
        m_parts.Add(m_teile);
        m_teile.AddNested(ALU_Nested<T_TestTeil, std::vector<T_Velmar_TestTeilNotiz>>(
            &T_TestTeil::Notizen, &T_TestTeil::Notizen, T_Velmar_TestTeilNotiz::F_Teil, T_Velmar_TestTeilNotiz::F_Reihenfolge));
    }
    T_Velmar_TestGeraet& Geraet() { return m_geraet.Rec(); }
    T_Velmar_TestGeraetMass& Masse() { return m_mass.Rec(); }
    T_ChildPart<T_TestTeil>& Teile() { return m_teile; }
    T_ModelParts& Parts() { return m_parts; }
    T_OnePart<T_Velmar_TestGeraetMass>& MassPart() { return m_mass; }

    // Accessors by prefix: the root's without one, the dimensions' with "Masse" (both have a Breite).
#define PX_PART_DEF "platform/business/common/tests/TestGeraet.def"
#define PX_PART_PREFIX
#define PX_PART_RECORD m_geraet.Rec()
#include "platform/business/common/ModelPartFields.inc"
#define PX_PART_DEF "platform/business/common/tests/TestGeraetMass.def"
#define PX_PART_PREFIX Masse
#define PX_PART_RECORD m_mass.Rec()
#include "platform/business/common/ModelPartFields.inc"
    // And without a prefix, yielding: GetHoehe() is the dimensions', GetBreite() stays the root's.
#define PX_PART_DEF "platform/business/common/tests/TestGeraetMass.def"
#define PX_PART_PREFIX
#define PX_PART_RECORD m_mass.Rec()
#define PX_PART_YIELD
#include "platform/business/common/ModelPartFields.inc"

    bool Load(const T_ID& id) { return m_parts.Load(m_ws, id, m_errors); }
    // Reads the ID from the root record held now, so it reloads whatever device the model was last
    // given.
    bool ReloadData() override { return Load(Geraet().GetID()); }
    void RefreshData() override { m_parts.Restore(); }
    bool Update() { return m_parts.Write(m_ws, Geraet(), {}, true, m_errors); }
    bool Insert() { return m_parts.Insert(m_ws, Geraet(), m_errors); }

private:
    T_RootPart<T_Velmar_TestGeraet> m_geraet;
    T_OnePart<T_Velmar_TestGeraetMass> m_mass{T_Velmar_TestGeraetMass::F_Geraet};
    T_ChildPart<T_TestTeil> m_teile{T_Velmar_TestGeraetTeil::F_Geraet, T_Velmar_TestGeraetTeil::F_Reihenfolge, 1};
    // Declared after m_geraet because members are built in declaration order and this initializer
    // uses it.
    T_ModelParts m_parts{m_geraet};
};

// The product's tables and the test tables in a fresh database, with the exclusive access.
class GeraetTest : public ::testing::Test {
protected:
    // The workspace comes from env, so env must exist before any ws() call. A failed ASSERT leaves
    // only this function, and model then stays null.
    void SetUp() override {
        env = std::make_unique<T_TestEnvironment>();
        T_Error err;
        ASSERT_TRUE(T_ALUBoFactory::GetBoFactory().RegistriereDbTabellen(ws(), err));
        ASSERT_TRUE(T_SchemaRegistry::RegisterTables(ws(), {&T_Velmar_TestGeraet::StaticDef(), &T_Velmar_TestGeraetMass::StaticDef(),
                                                            &T_Velmar_TestGeraetTeil::StaticDef(), &T_Velmar_TestTeilNotiz::StaticDef()}, err));
        ASSERT_TRUE(env->GrantExclusiveAccess());
        model = std::make_unique<T_TestGeraetModel>(&ws());
    }
    // The model was given a pointer to the environment's workspace, so it goes first.
    void TearDown() override {
        model.reset();
        env.reset();
    }
    IWorkSpace& ws() { return env->WorkSpace(); }
    int64_t Count(const T_TableDef& def, std::vector<T_Filter> where = {}) {
        T_Error err;
        // Starting at -1 keeps a failed count that leaves n alone from passing for an empty table.
        int64_t n = -1;
        EXPECT_TRUE(T_RecordStore::Count(ws(), def, where, n, err));
        return n;
    }
    // A stored device with a base part and the parts named, each with one note.
    T_ID Stored(const T_LStringW& kurz, std::vector<T_LStringW> teile) {
        T_TestGeraetModel m(&ws());
        m.Geraet().SetKurzbez(kurz);
        m.Geraet().SetBreite(12.5);
        m.Masse().SetHoehe(40.0);
        // The base part goes in front: for {"A", "B"} the stored parts are Basis, A, B, with the
        // notes "Notiz Basis", "Notiz A", "Notiz B".
        teile.insert(teile.begin(), L"Basis");
        for (const auto& t : teile) {
            T_TestTeil& teil = m.Teile().Add();
            teil.SetName(t);
            T_Velmar_TestTeilNotiz n;
            n.SetText(L"Notiz " + t);
            teil.Notizen().push_back(n);
        }
        // EXPECT and not ASSERT, since ASSERT needs a void function; after a failed insert the ID
        // is still returned.
        EXPECT_TRUE(m.Insert()) << ErrorsOf(m.GetErrors());
        return m.Geraet().GetID();
    }
    std::vector<T_LStringW> Names(T_TestGeraetModel& m) {
        std::vector<T_LStringW> out;
        for (int i = 0; i < m.Teile().Count(); ++i) out.push_back(m.Teile().At(i)->GetName());
        return out;
    }

    std::unique_ptr<T_TestEnvironment> env;
    std::unique_ptr<T_TestGeraetModel> model;
};
