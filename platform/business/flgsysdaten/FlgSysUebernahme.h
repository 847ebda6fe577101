#pragma once
#include "platform/business/common/Uebernahme.h"
#include "platform/business/flgsysdaten/FlgSysDaten.h"

namespace ALU_SerFlg {
// The system of that short name and kind in the series; null when there is none.
T_ID GibIDSerFlg(IWorkSpace& ws, const T_ID& serie, int art, const T_LStringW& kurzbez);
// The kinds a take-over carries for the choice (additional profiles name their source's
// variants and are never carried).
std::vector<T_ALU_UebernahmeTeil> UebernahmeTeile(const T_UebernahmeWahl& wahl);
// The take-over from the source (a system of the same kind in the series) onto the targets, as
// one job on the job runner: one transaction, a failure leaves every target as it was.
T_BackgroundJob CreateWorkerThread_SerFluegelsystem_Uebernehmen(IWorkSpace& ws, const std::vector<T_ID>& ziele, const T_ID& serie,
                                                                 const T_LStringW& quelleKurzbez, int art, const T_UebernahmeWahl& wahl);
}  // namespace ALU_SerFlg

// The hardware-data service of this installation: it answers from the local catalogue
// (ALU_BESCHLAGKATALOG). The maker is the one asked for, else the one the chooser picks among
// the catalogue's, else the first.
class T_ALU_LokalerBeschlagsService : public IBeschlagsService {
public:
    using Wahl = std::function<bool(const std::vector<T_LStringW>& hersteller, T_LStringW& gewaehlt)>;
    explicit T_ALU_LokalerBeschlagsService(IWorkSpace& ws) : m_ws(ws) {}
    void SetzeHerstellerWahl(Wahl wahl) { m_wahl = std::move(wahl); }
    std::vector<T_LStringW> GibHersteller();
    bool GibVorlagen(T_LStringW& hersteller, std::vector<T_BeschlagVorlage>& vorlagen, Frist frist) override;
    bool GibBeschreibungen(const T_ExchangeItemSequence& anfrage, std::vector<T_BeschlagVorlage>& antwort, Frist frist) override;

private:
    IWorkSpace& m_ws;
    Wahl m_wahl;
};
