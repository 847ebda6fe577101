#include "module/thermal/UfKombiArten.h"
#include "platform/widgets/Resource.h"

namespace ALU_UfKombi {
namespace {

using U = ALU_Uf::Liste;

// Common chooser rows.
constexpr const wchar_t* BLDR = L"TST_BLENDRAHMEN_PROFIL";
constexpr const wchar_t* FLG = L"TST_FLUEGELPROFIL";
constexpr const wchar_t* PFO = L"TST_PFOSTEN_PROFIL";
constexpr const wchar_t* REIN = L"ALU_RAHMENEINLEGER";
constexpr const wchar_t* FEIN = L"TST_FLUEGELEINLEGER";
constexpr const wchar_t* M_BLDR = L"ALU_MSG_LISTE_BLENDRAHMEN_NO_ENTRY";
constexpr const wchar_t* M_FLG = L"ALU_MSG_LISTE_FLUEGEL_NO_ENTRY";
constexpr const wchar_t* M_PFO = L"ALU_MSG_LISTE_PFORIE_NO_ENTRY";
constexpr const wchar_t* M_REIN = L"ALU_MSG_LISTE_BLENDRAHMENEINLEGER_NO_ENTRY";
constexpr const wchar_t* M_FEIN = L"ALU_MSG_LISTE_FLUEGELEINLEGER_NO_ENTRY";
constexpr const wchar_t* M_AUFD = L"ALU_MSG_LISTE_AUFDOPPLUNGEN_NO_ENTRY";
constexpr const wchar_t* AUFD_FLG = L"UFWERT_AUFD_RAHMEN_FLUEGEL";

std::vector<Art> Tabelle() {
    return {
        {0, L"UF_RAHMEN_FIB", L"ALU_UF_PROFILKOMBINATION_RAHMEN_FIB", L"ALU_UFWERT_PROFILKOMBI_BLDR_FIB", 28, 8, 10, 0, 26, 0, 0, nullptr, true,
         {{U::Left1, 16, 13, 1900, 14, 1901, 1916, 0, 1917, 71, BLDR, M_BLDR, L"TST_BLENDRAHMEN", L"Blendrahmenprofile"},
          {U::Right1, 22, 19, 1902, 20, 1903, 1922, 1923, 1924, 72, L"TST_KONTERPROFIL", M_REIN, L"ALU_RAHMENEINLEGER", L"Blendrahmenkonter"}},
         {}, L"UFWERT_RAHMEN_FIB"},
        {1, L"UF_RAHMEN_FLG", L"ALU_UF_PROFILKOMBINATION_RAHMEN_FLG", L"ALU_UFWERT_PROFILKOMBI_BLDR_FLG", 40, 8, 10, 0, 37, 42, 0, nullptr, false,
         {{U::Left1, 16, 13, 1900, 14, 1901, 1916, 0, 1917, 71, BLDR, M_BLDR, L"TST_BLENDRAHMEN", L"Blendrahmenprofile"},
          {U::Left2, 29, 26, 1904, 27, 1905, 1918, 0, 1919, 73, FLG, M_FLG, L"TST_FLUEGEL", L"Fluegelprofile"},
          {U::Right1, 22, 19, 1902, 20, 1903, 1922, 1923, 1924, 75, REIN, M_REIN, L"ALU_RAHMENEINLEGER", L"BlendrahmenEinleger"},
          {U::Right2, 35, 32, 1906, 33, 1907, 1925, 1926, 1927, 74, FEIN, M_FEIN, L"TST_FLUEGELEINLEGER", L"FluegelEinleger"}},
         {}, L"UFWERT_RAHMEN_FLUEGEL"},
        {2, L"UF_AUFD_RAHMEN_FIB", L"ALU_UF_PROFILKOMBINATION_AUFDOPPLUNG_RAHMEN_FIB", L"ALU_UFWERT_PROFILKOMBI_AUFD_BLDR_FIB", 29, 32, 34, 0, 26, 0, 0,
         nullptr, true,
         {{U::Left1, 11, 8, 1900, 9, 1901, 1916, 0, 1917, 71, BLDR, M_BLDR, L"TST_BLENDRAHMEN", L"Blendrahmenprofile"},
          {U::Right1, 24, 21, 1910, 22, 1911, 1922, 1923, 1924, 76, L"TST_AUFDOPPLUNGEN", M_AUFD, L"TST_AUFDOPPLUNGEN", L"Aufdopplungen"},
          {U::Right2, 17, 14, 1902, 15, 1903, 1925, 1926, 1927, 75, L"TST_RAHMENEINLEGER", M_REIN, L"ALU_RAHMENEINLEGER", L"BlendrahmenEinleger"}},
         {}, L"UFWERT_AUFD_RAHMEN_FIB"},
        {3, L"UF_AUFD_RAHMEN_FLG", L"ALU_UF_PROFILKOMBINATION_AUFDOPPLUNG_RAHMEN_FLG", L"ALU_UFWERT_PROFILKOMBI_AUFD_BLDR_FLG", 41, 46, 48, 0, 38, 43, 0,
         nullptr, false,
         {{U::Left1, 11, 8, 1900, 9, 1901, 1916, 0, 1917, 71, BLDR, M_BLDR, L"TST_BLENDRAHMEN", L"Blendrahmenprofile"},
          {U::Left2, 24, 21, 1904, 22, 1905, 1918, 0, 1919, 73, FLG, M_FLG, L"TST_FLUEGEL", L"Fluegelprofile"},
          {U::Right1, 36, 33, 1910, 34, 1911, 1922, 1923, 1924, 76, L"TST_AUFDOPPLUNGEN", M_AUFD, L"TST_AUFDOPPLUNGEN", L"Aufdopplungen"},
          {U::Right2, 17, 14, 1902, 15, 1903, 1925, 1926, 1927, 75, REIN, M_REIN, L"ALU_RAHMENEINLEGER", L"BlendrahmenEinleger"},
          {U::Right3, 30, 27, 1906, 28, 1907, 1928, 1929, 1930, 74, FEIN, M_FEIN, L"TST_FLUEGELEINLEGER", L"FluegelEinleger"}},
         {0, 1, 3, 4, 2}, AUFD_FLG},
        {4, L"UF_FLG_RAHMEN_FLG", L"ALU_UF_PROFILKOMBINATION_FLG_PFORIE_FLG", L"ALU_UFWERT_PROFILKOMBI_FLG_PFO_FLG", 61, 8, 10, 37, 40, 63, 12,
         L"TST_PFOSTENRIEGEL", false,
         {{U::Left1, 29, 26, 1904, 27, 1905, 1916, 0, 1917, 73, FLG, M_FLG, L"TST_FLUEGEL", L"Fluegelprofile1"},
          {U::Left2, 16, 13, 1900, 14, 1901, 1918, 0, 1919, 77, PFO, M_PFO, L"TST_PFOSTENRIEGEL", L"PfostenRiegel"},
          {U::Left3, 47, 44, 1908, 45, 1909, 1920, 0, 1921, 73, FLG, M_FLG, L"TST_FLUEGEL", L"Fluegelprofile2"},
          {U::Right1, 35, 32, 1906, 33, 1907, 1922, 1923, 1924, 74, FEIN, M_FEIN, L"TST_FLUEGELEINLEGER", L"FluegelEinleger1"},
          {U::Right2, 22, 19, 1902, 20, 1903, 1925, 1926, 1927, 75, REIN, M_REIN, L"ALU_RAHMENEINLEGER", L"BlendrahmenEinleger1"},
          {U::Right3, 53, 50, 1912, 51, 1913, 1928, 1929, 1930, 75, REIN, M_REIN, L"ALU_RAHMENEINLEGER", L"BlendrahmenEinleger2"},
          {U::Right4, 59, 56, 1914, 57, 1915, 1931, 1932, 1933, 74, FEIN, M_FEIN, L"TST_FLUEGELEINLEGER", L"FluegelEinleger2"}},
         {}, AUFD_FLG},
        {5, L"UF_FIB_RAHMEN_FIB", L"ALU_UF_PROFILKOMBINATION_FIB_PFORIE_FIB", L"ALU_UFWERT_PROFILKOMBI_FIB_PFO_FIB", 28, 8, 10, 36, 25, 0, 12,
         L"TST_PFOSTENRIEGEL", true,
         {{U::Left1, 16, 13, 1900, 14, 1901, 1916, 0, 1917, 77, PFO, M_PFO, L"TST_PFOSTENRIEGEL", L"PfostenRiegel"},
          {U::Right1, 22, 19, 1902, 20, 1903, 1922, 1923, 1924, 75, REIN, M_REIN, L"ALU_RAHMENEINLEGER", L"BlendrahmenEinleger1"},
          {U::Right2, 34, 31, 1912, 32, 1913, 1925, 1926, 1927, 75, REIN, M_REIN, L"ALU_RAHMENEINLEGER", L"BlendrahmenEinleger2"}},
         {}, AUFD_FLG},
        {6, L"UF_FIB_RAHMEN_FLG", L"ALU_UF_PROFILKOMBINATION_FIB_PFORIE_FLG", L"ALU_UFWERT_PROFILKOMBI_FIB_PFO_FLG", 40, 8, 10, 48, 37, 51, 12,
         L"TST_PFOSTENRIEGEL", false,
         {{U::Left1, 16, 13, 1900, 14, 1901, 1916, 0, 1917, 77, PFO, M_PFO, L"TST_PFOSTENRIEGEL", L"PfostenRiegel"},
          {U::Left2, 29, 26, 1904, 27, 1905, 1918, 0, 1919, 73, FLG, M_FLG, L"TST_FLUEGEL", L"Fluegelprofile"},
          {U::Right1, 22, 19, 1902, 20, 1903, 1922, 1923, 1924, 75, REIN, M_REIN, L"ALU_RAHMENEINLEGER", L"BlendrahmenEinleger1"},
          {U::Right2, 46, 43, 1912, 44, 1913, 1925, 1926, 1927, 75, REIN, M_REIN, L"ALU_RAHMENEINLEGER", L"BlendrahmenEinleger2"},
          {U::Right3, 35, 32, 1906, 33, 1907, 1928, 1929, 1930, 74, FEIN, M_FEIN, L"TST_FLUEGELEINLEGER", L"FluegelEinleger"}},
         {}, AUFD_FLG},
        {7, L"UF_FLG_STULP_FLG", L"ALU_UF_PROFILKOMBINATION_FLG_STULP_FLG", L"ALU_UFWERT_PROFILKOMBI_FLG_STULP_FLG", 49, 8, 10, 31, 34, 51, 12,
         L"TST_STULP", false,
         {{U::Left1, 23, 20, 1904, 21, 1905, 1916, 0, 1917, 73, FLG, M_FLG, L"TST_FLUEGEL", L"Fluegelprofile1"},
          {U::Left2, 16, 13, 1900, 14, 1901, 1918, 0, 1919, 48, L"TST_STULPPROFILE", L"ALU_MSG_LISTE_STULP_NO_ENTRY", L"TST_STULP", L"Stulpprofile"},
          {U::Left3, 41, 38, 1908, 39, 1909, 1920, 0, 1921, 73, FLG, M_FLG, L"TST_FLUEGEL", L"Fluegelprofile2"},
          {U::Right1, 29, 26, 1906, 27, 1907, 1922, 1923, 1924, 74, FEIN, M_FEIN, L"TST_FLUEGELEINLEGER", L"FluegelEinleger1"},
          {U::Right2, 47, 44, 1914, 45, 1915, 1925, 1926, 1927, 74, FEIN, M_FEIN, L"TST_FLUEGELEINLEGER", L"FluegelEinleger2"}},
         {}, AUFD_FLG},
        {8, L"UF_SPROSSE", L"ALU_UF_PROFILKOMBINATION_SPROSSE", L"ALU_UFWERT_PROFILKOMBI_SPROSSE", 19, 8, 10, 21, 25, 0, 12, L"TST_SPROSSE", false,
         {{U::Left1, 16, 13, 1900, 14, 1901, 1916, 0, 1917, 78, L"ALU_SPROSSENPROFIL", L"ALU_MSG_LISTE_SPROSSEN_NO_ENTRY", L"TST_SPROSSE", L"Sprossenprofile"}},
         {}, L"UFWERT_SPROSSE"},
        {9, L"UF_KOPPLUNG", L"ALU_UF_PROFILKOMBINATION_KOPPLUNG", L"ALU_UFWERT_PROFILKOMBI_KOPPLUNG", 14, 0, 0, 0, 0, 0, 7, L"ALU_KOPPLUNGEN", true,
         {{U::Left1, 11, 8, 1900, 9, 1901, 1916, 0, 1917, 79, L"ALU_KOPPLUNGSPROFILE", L"ALU_MSG_LISTE_KOPPLUNG_NO_ENTRY", L"ALU_KOPPLUNGEN", L"Kopplungnprofile"}},
         {}, L"UFWERT_KOPPLUNG"},
    };
}

}  // namespace

const std::vector<Art>& Arten() {
    static const std::vector<Art> arten = Tabelle();
    return arten;
}

const Art* ArtVon(int kennung) {
    return kennung >= 0 && kennung < static_cast<int>(Arten().size()) ? &Arten()[static_cast<size_t>(kennung)] : nullptr;
}

int KennungVonText(const T_LStringW& text) {
    for (const Art& a : Arten())
        if (text == a.kennText) return a.kennung;
    return -1;
}

T_LStringW SuchStringText(const T_LStringW& such) {
    if (such == L"|ID(10)_Beliebig|") return TGetResource().GetText(L"ALU_BELIEBIG");
    if (such == L"|ID(20)_Ohne|") return TGetResource().GetText(L"ALU_OHNE");
    return such;
}

}  // namespace ALU_UfKombi
