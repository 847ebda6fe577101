#pragma once
#include "platform/business/common/ModelParts.h"
#include "platform/data/Records.h"
#include <memory>
#include <vector>

using T_Velmar_Baugruppen_EckVerbListe = std::vector<T_Velmar_Baugruppen_EckVerb>;

// A member of a profile assembly with its corner connections (read and written with it).
class T_Velmar_Baugruppen_Profil : public T_Velmar_BaugruppenProfil {
public:
    T_Velmar_Baugruppen_EckVerbListe& GetEckVerb() { return m_eckVerb; }
    const T_Velmar_Baugruppen_EckVerbListe& GetEckVerb() const { return m_eckVerb; }
    // A copy with the same values and keys (a part's Add gives it a key of its own).
    std::unique_ptr<T_Velmar_Baugruppen_Profil> CreateCopy() const { return std::make_unique<T_Velmar_Baugruppen_Profil>(*this); }
    bool operator==(const T_Velmar_Baugruppen_Profil& o) const {
        return static_cast<const T_Record&>(*this) == static_cast<const T_Record&>(o) && m_eckVerb == o.m_eckVerb;
    }

private:
    T_Velmar_Baugruppen_EckVerbListe m_eckVerb;
};

// The members of the assembly the profile model holds, in their order.
using T_Velmar_Baugruppen_ProfilListe = T_ChildPart<T_Velmar_Baugruppen_Profil>;

// One member entry of an edited 3D template: the member's name in the template, the member
// profile's short name (empty: no member), its width, insertion point, inset and rotation.
struct T_ALU_Vorlage3DGlied {
    T_LStringW t3Kennung, kurzbez;
    double breite = 0;
    int32_t einfuegepunkt = 0;
    double einstandsmass = 0;
    bool gedreht = false;
};
