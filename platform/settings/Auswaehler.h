#pragma once
#include "platform/settings/UserSettings.h"
#include <functional>
#include <memory>
#include <optional>

// A modal chooser of one row of a list: the columns' header keys and the rows are given; Start
// answers true when the user confirmed exactly one row, which Gewaehlt() then gives. Confirming
// without exactly one row selected is refused with a message (the dialog stays open).
class T_ALU_ListenAuswahl : public T_Pac_Basis {
    PX_CLASS(T_ALU_ListenAuswahl)
public:
    struct Spalte {
        const wchar_t* key;
        int breite;
    };
    // The layout "ALU_LISTENAUSWAHL" in the run mode of key; select: the row selected first
    // (-1: none).
    T_ALU_ListenAuswahl(T_PacRunMode* runMode, T_Pac_Basis* parent, std::vector<Spalte> spalten, T_ListItemList rows,
                        int select = 0);
    ~T_ALU_ListenAuswahl() override;
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    bool Stop() override { return true; }
    // The row confirmed; null before a confirmed Start.
    const T_ListItem* Gewaehlt() const { return m_gewaehlt ? &*m_gewaehlt : nullptr; }
    void Uebernehmen(std::optional<T_ListItem> row) { m_gewaehlt = std::move(row); }

private:
    T_Model_Basis m_model{nullptr};
    std::optional<T_ListItem> m_gewaehlt;
};

// The roller-shutter catalogue's chooser: its makers and their finishes ("R" guides, "K" boxes
// and box covers), read from the catalogue's tables. The choosers run modally; a finish's
// description is its designation.
class T_StdOrbalt_AuswaehlerRollladen {
public:
    virtual ~T_StdOrbalt_AuswaehlerRollladen() = default;
    // The user picks a maker; true when confirmed, hersteller then holds its name.
    virtual bool ChooseHersteller(T_LStringW& hersteller);
    // The user picks a finish of the maker, a box finish when kasten, else a guide finish; the
    // list opens on the code given (none selected for an empty code or one it lacks).
    virtual bool ChooseAusfuehrung(bool kasten, const T_LStringW& hersteller, T_LStringW& code, T_LStringW& bezeichnung);
    // The designation of the finish of kind ("R" or "K") and code of the maker; the code itself
    // when the catalogue does not hold it, empty for an empty code.
    virtual T_LStringW GetAusfuehrungsBezeichnung(const T_LStringW& art, const T_LStringW& hersteller, const T_LStringW& code);
    // Every maker's name, in name order.
    std::vector<T_LStringW> GibHersteller();
    // A roller-shutter system the user names: the maker picked from the catalogue, the system
    // number and its description typed. What is already in vorhanden (maker, system) is refused.
    struct T_System {
        T_LStringW hersteller, system, bezeichnung;
    };
    virtual bool ChooseSystem(const std::vector<T_System>& vorhanden, T_System& gewaehlt);
};

// The process's roller-shutter chooser; a test may put another in its place (null: the standard one).
T_StdOrbalt_AuswaehlerRollladen& GetAuswaehlerRollladenFactory();
void SetAuswaehlerRollladen(std::unique_ptr<T_StdOrbalt_AuswaehlerRollladen> chooser);
