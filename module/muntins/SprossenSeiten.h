#pragma once
#include "platform/business/muntins/Sprossenvariante.h"
#include "platform/kit/RecordDialog.h"

// The pages of a muntin type: each is one row of this kind over the variant's type data (its
// profile with the chooser's filter, its corner connections by button, the frame inset of type 3)
// and one class for all of them; the glass pages of types 5 and 6 choose the in-glass muntin.
struct T_ALU_SprossenSeitenArt {
    using M = T_Pac_Model_ALU_Sprossenvariante;
    struct Verbindung {
        int id;
        T_LStringW (M::*get)() const;
        void (M::*set)(const T_LStringW&);
    };
    const wchar_t* klasse;
    int typ;
    const wchar_t* panel;
    int profilId;  // 0: no profile (a glass page)
    T_ID (M::*getProfil)() const;
    void (M::*setProfil)(const T_ID&);
    int filter;
    const wchar_t* chooserKey;
    std::vector<Verbindung> verbindungen;
    int eckAuswahl, eckAuswahlOhne;  // the corner-connection chooser's selection with and without construction safety
    bool einstand = false;           // the frame inset in field 23
    int glasId = 0;                  // the in-glass muntin's button (glass pages)
    bool (M::*laden)() = nullptr;
    bool (M::*speichern)() = nullptr;
    // The display fields of the profile's designation, width and unit.
    int bezeichnungId = 0, breiteId = 0, einheitId = 0;
};

class T_ALU_SprossenSeite : public T_ALU_RecordDialog<T_Uc_ALU_Sprossenvariante, T_Pac_Model_ALU_Sprossenvariante> {
    PX_CLASS_STATIC(T_ALU_SprossenSeite)
public:
    T_ALU_SprossenSeite(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ALU_SprossenSeitenArt& art);
    // The page's own name: the editor frame places it on its tab by that name.
    const T_LStringW& ClassName() const override { return m_name; }
    const T_LStringW& LowerClassName() const override { return m_lower; }
    const T_ALU_SprossenSeitenArt& Art() const { return m_art; }

private:
    const T_ALU_SprossenSeitenArt& m_art;
    T_LStringW m_name, m_lower;
};

template <const T_ALU_SprossenSeitenArt& (*SeitenArt)()> class T_ALU_SprossenSeiteOf : public T_ALU_SprossenSeite {
public:
    T_ALU_SprossenSeiteOf(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_SprossenSeite(runMode, parent, SeitenArt()) {}
};

// The pages, each a row of the kind above; view and controller are the record dialog's.
const T_ALU_SprossenSeitenArt& ALU_SprossenvarT1_SprosseArt();
using T_Pac_ALU_SprossenvarT1_Sprosse = T_ALU_SprossenSeiteOf<&ALU_SprossenvarT1_SprosseArt>;
using T_Pac_View_ALU_SprossenvarT1_Sprosse = T_ALU_RecordView<T_Pac_Model_ALU_Sprossenvariante>;
using T_Pac_Ctrl_ALU_SprossenvarT1_Sprosse = T_ALU_RecordCtrl<T_Pac_Model_ALU_Sprossenvariante>;
const T_ALU_SprossenSeitenArt& ALU_SprossenvarT2_SprosseArt();
using T_Pac_ALU_SprossenvarT2_Sprosse = T_ALU_SprossenSeiteOf<&ALU_SprossenvarT2_SprosseArt>;
using T_Pac_View_ALU_SprossenvarT2_Sprosse = T_ALU_RecordView<T_Pac_Model_ALU_Sprossenvariante>;
using T_Pac_Ctrl_ALU_SprossenvarT2_Sprosse = T_ALU_RecordCtrl<T_Pac_Model_ALU_Sprossenvariante>;
const T_ALU_SprossenSeitenArt& ALU_SprossenvarT3_SprosseArt();
using T_Pac_ALU_SprossenvarT3_Sprosse = T_ALU_SprossenSeiteOf<&ALU_SprossenvarT3_SprosseArt>;
using T_Pac_View_ALU_SprossenvarT3_Sprosse = T_ALU_RecordView<T_Pac_Model_ALU_Sprossenvariante>;
using T_Pac_Ctrl_ALU_SprossenvarT3_Sprosse = T_ALU_RecordCtrl<T_Pac_Model_ALU_Sprossenvariante>;
const T_ALU_SprossenSeitenArt& ALU_SprossenvarT3_RahmenArt();
using T_Pac_ALU_SprossenvarT3_Rahmen = T_ALU_SprossenSeiteOf<&ALU_SprossenvarT3_RahmenArt>;
using T_Pac_View_ALU_SprossenvarT3_Rahmen = T_ALU_RecordView<T_Pac_Model_ALU_Sprossenvariante>;
using T_Pac_Ctrl_ALU_SprossenvarT3_Rahmen = T_ALU_RecordCtrl<T_Pac_Model_ALU_Sprossenvariante>;
const T_ALU_SprossenSeitenArt& ALU_SprossenvarT4_SprosseArt();
using T_Pac_ALU_SprossenvarT4_Sprosse = T_ALU_SprossenSeiteOf<&ALU_SprossenvarT4_SprosseArt>;
using T_Pac_View_ALU_SprossenvarT4_Sprosse = T_ALU_RecordView<T_Pac_Model_ALU_Sprossenvariante>;
using T_Pac_Ctrl_ALU_SprossenvarT4_Sprosse = T_ALU_RecordCtrl<T_Pac_Model_ALU_Sprossenvariante>;
const T_ALU_SprossenSeitenArt& ALU_SprossenvarT4_InnenArt();
using T_Pac_ALU_SprossenvarT4_Innen = T_ALU_SprossenSeiteOf<&ALU_SprossenvarT4_InnenArt>;
using T_Pac_View_ALU_SprossenvarT4_Innen = T_ALU_RecordView<T_Pac_Model_ALU_Sprossenvariante>;
using T_Pac_Ctrl_ALU_SprossenvarT4_Innen = T_ALU_RecordCtrl<T_Pac_Model_ALU_Sprossenvariante>;
const T_ALU_SprossenSeitenArt& ALU_SprossenvarT5_SprosseArt();
using T_Pac_ALU_SprossenvarT5_Sprosse = T_ALU_SprossenSeiteOf<&ALU_SprossenvarT5_SprosseArt>;
using T_Pac_View_ALU_SprossenvarT5_Sprosse = T_ALU_RecordView<T_Pac_Model_ALU_Sprossenvariante>;
using T_Pac_Ctrl_ALU_SprossenvarT5_Sprosse = T_ALU_RecordCtrl<T_Pac_Model_ALU_Sprossenvariante>;
const T_ALU_SprossenSeitenArt& ALU_SprossenvarT5_InnenArt();
using T_Pac_ALU_SprossenvarT5_Innen = T_ALU_SprossenSeiteOf<&ALU_SprossenvarT5_InnenArt>;
using T_Pac_View_ALU_SprossenvarT5_Innen = T_ALU_RecordView<T_Pac_Model_ALU_Sprossenvariante>;
using T_Pac_Ctrl_ALU_SprossenvarT5_Innen = T_ALU_RecordCtrl<T_Pac_Model_ALU_Sprossenvariante>;
const T_ALU_SprossenSeitenArt& ALU_SprossenvarT6_SprosseArt();
using T_Pac_ALU_SprossenvarT6_Sprosse = T_ALU_SprossenSeiteOf<&ALU_SprossenvarT6_SprosseArt>;
using T_Pac_View_ALU_SprossenvarT6_Sprosse = T_ALU_RecordView<T_Pac_Model_ALU_Sprossenvariante>;
using T_Pac_Ctrl_ALU_SprossenvarT6_Sprosse = T_ALU_RecordCtrl<T_Pac_Model_ALU_Sprossenvariante>;
const T_ALU_SprossenSeitenArt& ALU_SprossenvarT5_GlasArt();
using T_Pac_ALU_SprossenvarT5_Glas = T_ALU_SprossenSeiteOf<&ALU_SprossenvarT5_GlasArt>;
using T_Pac_View_ALU_SprossenvarT5_Glas = T_ALU_RecordView<T_Pac_Model_ALU_Sprossenvariante>;
using T_Pac_Ctrl_ALU_SprossenvarT5_Glas = T_ALU_RecordCtrl<T_Pac_Model_ALU_Sprossenvariante>;
const T_ALU_SprossenSeitenArt& ALU_SprossenvarT6_GlasArt();
using T_Pac_ALU_SprossenvarT6_Glas = T_ALU_SprossenSeiteOf<&ALU_SprossenvarT6_GlasArt>;
using T_Pac_View_ALU_SprossenvarT6_Glas = T_ALU_RecordView<T_Pac_Model_ALU_Sprossenvariante>;
using T_Pac_Ctrl_ALU_SprossenvarT6_Glas = T_ALU_RecordCtrl<T_Pac_Model_ALU_Sprossenvariante>;
