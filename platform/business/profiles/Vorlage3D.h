#pragma once
#include "platform/data/Records.h"
#include "platform/runtime/Error.h"
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class IWorkSpace;
class ProfilImport3D;

// The part of a coupling template (kind 12): overall width, the two frames (left/top,
// right/bottom; their flags unused) and exactly ten slots; a row without a profile is unused.
struct T_ALU_Vorlage3DKopplung {
    static constexpr int kSlots = 10;
    struct Zeile {
        T_LStringW profil, kennung;
        bool massgebend = false, varBreite = false;
        friend bool operator==(const Zeile&, const Zeile&) = default;
    };
    double breite = 0;
    std::array<Zeile, 2> rahmen{};
    std::array<Zeile, kSlots> plaetze{};  // the slots
    friend bool operator==(const T_ALU_Vorlage3DKopplung&, const T_ALU_Vorlage3DKopplung&) = default;
};

// One 3D template as its JSON document describes it (format in ARCHITECTURE.md, "3D templates").
struct T_ALU_Vorlage3D {
    static constexpr int kMaxGlieder = 10;
    struct Glied {
        T_LStringW profil;  // short name of the member profile in the new profile's group
        double x = 0, y = 0;
        T_LStringW kennung{};      // the member's 3D identification
        double breite = 0;         // profile width
        int einfuegepunkt = 0;     // insertion reference point
        double einstand = 0;       // inset dimension
        bool gedreht = false;
        friend bool operator==(const Glied&, const Glied&) = default;
    };
    // The part of a coupling template (kind 12), declared before the template: an optional member
    // of a type nested in its own class cannot be made in place with clang.
    using Kopplung = T_ALU_Vorlage3DKopplung;
    static constexpr int kKopplungsArt = 12;
    int art = 0;                  // template kind
    T_LStringW name;              // display name
    std::vector<int> farbkennzeichen;  // colour codes it serves; empty: every colour code
    X_Blob bild;                  // PNG or SVG bytes, may be empty
    T_LStringW falzkzInn, falzkzAus;   // rebate codes by short name, may be empty
    std::vector<Glied> glieder;   // at most kMaxGlieder
    std::optional<Kopplung> kopplung;  // read and written for the coupling kind only

    friend bool operator==(const T_ALU_Vorlage3D&, const T_ALU_Vorlage3D&) = default;

    bool PasstZu(int farbkz) const;
    std::string ToJson() const;
    // The document to store for this template when it was read from gelesen: those very bytes
    // while it says what they say (a template confirmed as it came changes nothing stored),
    // else this template written over them, so that what another tool keeps there stays.
    X_Blob Dokument(const X_Blob& gelesen) const;
    // The document a profile without a template starts from in the editor: its kind and name, no
    // members.
    static X_Blob Leer(int art, const T_LStringW& name);
    // False (reason "ALU_VORLAGE_UNGUELTIG" with the cause) for a document that is not a template
    // of this format: bad JSON, another format or version, a kind out of range, too many members.
    static bool FromJson(const std::string& json, T_ALU_Vorlage3D& out, T_Error& err);
};

class T_ALU_Vorlagen3D {
public:
    struct Eintrag {
        T_ID id;
        T_ALU_Vorlage3D vorlage;
    };
    // The templates of one kind that serve the colour code (-1: any), by name. A stored document
    // that does not parse is left out.
    static std::vector<Eintrag> Liste(IWorkSpace& ws, int art, int farbkz, T_Error& err);
    static bool Laden(IWorkSpace& ws, const T_ID& id, T_ALU_Vorlage3D& out, T_Error& err);
    // Inserts (null id) or updates the template in the caller's transaction or on its own.
    static bool Speichern(IWorkSpace& ws, T_ID& id, const T_ALU_Vorlage3D& vorlage, T_Error& err);
    // Puts a chosen template into the parameters the creation dialogs hand to the model, with
    // dokument the chosen row's document as stored: a template taken as it is keeps those bytes,
    // keys another tool wrote included.
    static void Waehle(const Eintrag& eintrag, const X_Blob& dokument, ProfilImport3D& import);
    // The chooser of the kind's templates for the colour code (-1: any). With neu the user may
    // also make a template there (neu edits it; true: it is stored and chosen). True with the
    // chosen entry; the chosen row's document as stored in dokument.
    using T_Neu = std::function<bool(T_ALU_Vorlage3D&)>;
    static bool Waehlen(IWorkSpace& ws, int art, int farbkz, Eintrag& gewaehlt, X_Blob& dokument, T_Error& err, const T_Neu& neu = {});
};

// What the template editor shows of a template beside its name.
struct T_ALU_Vorlage3DForm {
    int art = 0;                // the kind it edits; 0: any
    bool falzkz = true;         // the two rebate codes of the group
    bool profilGlieder = false; // a named member profile must be one of the group
    // The check a document passes before the editor takes it from a file or gives it back (a
    // kind's own rules); with it the editor offers to read a template from a file and to write
    // one. Errors name the cause.
    std::function<bool(const X_Blob&, T_Error&)> pruefe;
};

// A template's picture: none, or PNG or SVG bytes.
bool ALU_IstVorlagenbild(const X_Blob& bild);

// The template editor, whoever owns the template: its rebate codes are the group's; with
// profilGlieder its members are profiles of the group (a row without one is dropped), otherwise
// rows named by their identification. A document that does not parse is shown and refused. True
// when the user confirmed; neu then holds the edited template.
bool ALU_Vorlage3DBearbeiten(IWorkSpace& ws, const T_ID& gruppe, int vorlagenArt, const X_Blob& dokument, T_Error& errors,
                             T_ALU_Vorlage3D& neu, bool profilGlieder);
// The same editor on a template already read (a new one: its kind and an empty name); a coupling
// template shows its width, frames and slots instead of rebate codes and members.
bool ALU_Vorlage3DBearbeiten(IWorkSpace& ws, const T_ID& gruppe, const T_ALU_Vorlage3DForm& form, const T_ALU_Vorlage3D& vorlage,
                             T_ALU_Vorlage3D& neu);
