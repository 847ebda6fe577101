#include "platform/kit/PermissionTab.h"
#include <atomic>

namespace ALU_Permission {
bool Exklusiv() { return T_TSTUserSettings::GetUserSettings().IsUserExclusiv(); }
bool KonstruktionsSicherheit() { return T_TSTUserSettings::GetUserSettings().IsKonstruktionsicherheit(); }

void ZeigeAbgelehnt(const T_ALU_SchaltBericht& bericht, const wchar_t* titel, const wchar_t* text, const wchar_t* caption) {
    T_LStringW detail = titel ? TGetResource().GetText(titel) + L"\n" : T_LStringW();
    for (const auto& zeile : bericht.report.GetRows()) {
        T_LStringW line;
        for (const T_LStringW& t : zeile) line += (line.empty() ? T_LStringW() : T_LStringW(L"  ")) + t;
        detail += line + L"\n";
    }
    T_DetailMessageBox(text, caption ? caption : L"", detail, T_MessageBox::Information, T_MessageBox::Ok).RunModal();
}

void ZeileAmPlatz(T_ListView& liste, int row, int spalte, const T_LStringW& text, bool auswahl) {
    const int sortSpalte = liste.GetSortColumn();
    const bool auf = liste.IsSortAscending();
    std::vector<T_ID> gewaehlt;
    if (auswahl)
        for (int r : liste.GetSelection()) gewaehlt.push_back(liste.GetRow(r).data.id);
    liste.SetCellText(row, spalte, text);
    if (sortSpalte >= 0) liste.SortByColumn(sortSpalte, auf);
    if (!auswahl) return;
    std::vector<int> rows;
    for (const T_ID& id : gewaehlt)
        if (int r = liste.FindRowById(id); r >= 0) rows.push_back(r);
    liste.SetSelection(rows);
}

std::function<T_LStringW()> Titel(const wchar_t* key) {
    return [key] { return TGetResource().GetText(key); };
}

T_ListItem ProfilZeile(const T_DynamicDataObject& o, int index, const std::function<int(const T_ID&, const T_LStringW&)>& aktiv) {
    auto feld = [&o]<class T>(const char* name, T vorgabe) {
        T_Value v;
        return o.GetAt(name, v) && std::holds_alternative<T>(v) ? std::get<T>(v) : vorgabe;
    };
    const T_ID profil = feld("P01_ID", T_ID());
    const T_LStringW kurz = feld("P01_KURZBEZEICHNUNG", T_LStringW());
    T_ListItem row({kurz, T_TSTFormatFactory::GetMass_DoubleFormat().Format(feld("PR2_PROFBREITE", 0.0)),
                    feld("P02_MENGENEINHEIT", int32_t{0}) == 0 ? T_TSTFormatFactory::GibMasseinheit_Meter() : T_TSTFormatFactory::GibMasseinheit_Stueck(),
                    feld("P01_BEZEICHNUNG", T_LStringW()), T_TSTFormatFactory::GibAktivText(aktiv(profil, kurz))});
    row.data.id = profil;
    row.data.value = index;
    return row;
}
}  // namespace ALU_Permission
