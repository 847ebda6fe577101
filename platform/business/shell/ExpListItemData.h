#pragma once
#include "platform/widgets/Widgets.h"
#include <memory>

namespace TST {
// Selection kind of a node of the selection tree (0..96).
using AT_Auswahlbaum = int;
}

// The data of a selection-tree node: its kind and the short names of the manufacturer, profile
// group and series it stands for (a coater node carries the coater in the manufacturer slot).
// The names are a chain shared by the nodes of a record and extended by the records below it,
// so that a big tree holds each short name once.
class ALU_ExpListItemData : public T_ItemDataBase {
public:
    enum Stufe { HERSTELLER, PROFILGRUPPE, SERIE };
    struct Names {
        std::shared_ptr<const Names> oben;
        int stufe;
        T_LStringW name;
    };
    using NamesPtr = std::shared_ptr<const Names>;
    // The chain of the non-empty names.
    static NamesPtr MakeNames(const T_LStringW& hersteller, const T_LStringW& profilgruppe, const T_LStringW& serie) {
        NamesPtr n = Extend(nullptr, HERSTELLER, hersteller);
        n = Extend(std::move(n), PROFILGRUPPE, profilgruppe);
        return Extend(std::move(n), SERIE, serie);
    }
    static NamesPtr Extend(NamesPtr oben, int stufe, const T_LStringW& name) {
        if (name.empty()) return oben;
        return std::make_shared<const Names>(Names{std::move(oben), stufe, name});
    }

    ALU_ExpListItemData(TST::AT_Auswahlbaum kennung, const T_LStringW& hersteller, const T_LStringW& profilgruppe,
                        const T_LStringW& serie)
        : m_kennung(kennung), m_names(MakeNames(hersteller, profilgruppe, serie)) {}
    ALU_ExpListItemData(TST::AT_Auswahlbaum kennung, NamesPtr names) : m_kennung(kennung), m_names(std::move(names)) {}

    TST::AT_Auswahlbaum GetKennung() const { return m_kennung; }
    const T_LStringW& GetHersteller() const { return Name(HERSTELLER); }
    const T_LStringW& GetProfilgruppe() const { return Name(PROFILGRUPPE); }
    const T_LStringW& GetSerie() const { return Name(SERIE); }
    const NamesPtr& GetNames() const { return m_names; }
    // The three names are those given.
    bool HasNames(const T_LStringW& hersteller, const T_LStringW& profilgruppe, const T_LStringW& serie) const {
        return GetHersteller() == hersteller && GetProfilgruppe() == profilgruppe && GetSerie() == serie;
    }

    // Kind and all three names.
    friend bool operator==(const ALU_ExpListItemData& a, const ALU_ExpListItemData& b) {
        return a.m_kennung == b.m_kennung &&
               (a.m_names == b.m_names || b.HasNames(a.GetHersteller(), a.GetProfilgruppe(), a.GetSerie()));
    }

private:
    const T_LStringW& Name(int stufe) const {
        static const T_LStringW none;
        for (const Names* n = m_names.get(); n; n = n->oben.get())
            if (n->stufe == stufe) return n->name;
        return none;
    }
    TST::AT_Auswahlbaum m_kennung;
    NamesPtr m_names;
};
