#pragma once
#include "module/shell/DrucktextDialoge.h"
#include "platform/testsupport/ScriptedModal.h"
#include <fstream>
#include <gtest/gtest.h>

// The column mapping of the print-text import: the key's and the description's file column and
// one per language row (0: none).
struct T_TestMapping {
    int kennung = 0, bezeichnung = 0;
    std::vector<int> sprachen;
};

// The mapping a user reads off the file's header line: KENNUNG, BEZEICHNUNG, one column per
// language code. A file with no long-text column maps the first language to the description's
// column, since the dialog takes no mapping without a language.
inline T_TestMapping MappingFromHeader(const T_LStringW& file) {
    T_TestMapping m;
    const T_String_Array codes = EnumAvailableLanguageCodes();
    m.sprachen.assign(codes.size(), 0);
    std::ifstream in(file.ToUtf8(), std::ios::binary);
    std::string line;
    std::getline(in, line);
    T_String_Array felder;
    SplitString(T_LStringW::FromUtf8(line), felder, L'\t');
    for (size_t i = 0; i < felder.size(); ++i) {
        const int col = static_cast<int>(i) + 1;
        if (felder[i] == L"KENNUNG") m.kennung = col;
        else if (felder[i] == L"BEZEICHNUNG") m.bezeichnung = col;
        for (size_t c = 0; c < codes.size(); ++c)
            if (felder[i] == codes[c]) m.sprachen[c] = col;
    }
    if (std::all_of(m.sprachen.begin(), m.sprachen.end(), [](int c) { return c == 0; }) && !m.sprachen.empty())
        m.sprachen[0] = m.bezeichnung;
    return m;
}

// Maps the columns in the import dialog's grid as the user picks them in the drop-down cells.
inline void MapColumns(T_DialogWindow& w, const T_TestMapping& m) {
    using V = T_Pac_View_ALU_Impcsv;
    auto* grid = w.Find<T_GridWidget>(V::ID_RASTER);
    ASSERT_NE(grid, nullptr);
    auto pick = [grid](int row, int col) {
        if (col != grid->GetCellIntValue(row, 2)) {
            EXPECT_TRUE(grid->ChooseInCell(row, 2, col)) << "row " << row << " column " << col;
        }
    };
    pick(V::ZEILE_KENNUNG, m.kennung);
    pick(V::ZEILE_BEZEICHNUNG, m.bezeichnung);
    for (size_t i = 0; i < m.sprachen.size(); ++i) pick(V::ZEILE_SPRACHE + static_cast<int>(i), m.sprachen[i]);
}

// Answers the import dialog as a user does: the file chosen with the button (the file dialog
// answered), the columns mapped, confirmed.
inline void AnswerImport(T_ScriptedModalDriver& modal, const T_LStringW& file, std::optional<T_TestMapping> mapping = std::nullopt) {
    modal.AnswerDialog(L"STDRU_DRUCKTEXTE_IMPORTIEREN", [file, mapping](T_DialogWindow& w) {
        auto* waehlen = w.Find<T_PushButton>(T_Pac_View_ALU_Impcsv::ID_WAEHLEN);
        EXPECT_TRUE(waehlen && waehlen->Click());
        MapColumns(w, mapping ? *mapping : MappingFromHeader(file));
        return true;
    });
    modal.AnswerFile(file);
}
