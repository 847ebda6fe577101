#pragma once
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/business/shell/MainModel.h"
#include "platform/framework/Settings.h"
#include "platform/kit/LoeschFrage.h"
#include "platform/kit/SystemEditor.h"
#include "platform/runtime/FileName.h"
#include "platform/services/ProviderServer.h"
#include "platform/settings/UserSettings.h"
#include "platform/settings/Validators.h"
#include <cmath>
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <filesystem>
#include <fstream>
#include <functional>

// What the profile editor's tabs share: texts, choices in combo boxes, the picture of a blob,
// the print text of the user's language.
namespace ALU_Profil {

inline T_LStringW Text(const T_LStringW& key) { return TGetResource().GetText(key); }

// Rows of a model's choice list into a combo box; data is the row's integer or its key.
inline void FuelleCombo(T_ComboBox* box, const T_ListItemList& rows, bool nachId) {
    if (!box) return;
    box->Clear();
    for (const auto& r : rows) box->AddEntry(r.GetColumnText(0), nachId ? r.data.id.GetValue() : r.data.value);
}

// A general tab may save its short name when it is unchanged or no other profile of the group
// has it (the profile itself does not count: the variant dialog may have written the name
// already); otherwise the user is told and false keeps the page.
inline bool KurzbezFrei(T_Pac_Model_ALU_ProfAllg& model, T_Uc_ALU_ProfileAllg& uc, const T_LStringW& shownKurzbez) {
    T_LStringW neu = model.GetKurzbez().Upper();
    if (neu == shownKurzbez) return true;
    auto bo = uc.GibProfilNachKurzbez(model.GetAktiveProfilgruppe(), neu);
    if (!bo || bo->GetKid() == model.GetProfilRecord().GetID()) return true;
    T_MessageBox(L"TST_MSG_Profil_vorhanden", L"TST_Profil", T_MessageBox::Information, T_MessageBox::Ok)
        .With(Text(L"TST_Profil"))
        .With(neu)
        .RunModal();
    return false;
}

// Writes the general data and the variant list (UpdateProfilAllg). A write that deletes variants
// taken out of the list asks first when that reaches beyond them (Uf combinations, references),
// unless the deletion's own question named it (gefragt). False: refused (the errors shown) or not
// wanted; nothing is written then.
inline bool SchreibeAllgemein(T_Pac_Model_ALU_ProfAllg& model, const int& optKalkAnzeige, bool gefragt = false) {
    return ALU_SpeichernGefragt(model, [&] { return model.UpdateProfilAllg(optKalkAnzeige); }, L"TST_Profil", gefragt);
}

// What a general tab does after the model wrote its general data: the dimensions of an edited
// 3D template are taken over, the main use case learns the short name, and a renamed profile is
// announced ("PROFIL") and handed to the series' frame systems.
template <class V> void NachAllgemeinSpeichern(T_Pac_Model_ALU_ProfAllg& model, V& view) {
    if (view.IstUpdateMasse()) {
        if (!model.UpdateProfilMasse_Import(view.GetImport3D())) model.ShowErrors();
        view.ResetUpdateMasse();
    }
    if (auto* main = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum")) main->SetzeKurzbezProfil(model.GetKurzbez());
    // Compared in capitals, as the display keeps the short name: small letters are no rename.
    T_LStringW neu = model.GetKurzbez();
    if (neu.Upper() != view.GetOrgKurzbezeichnung()) {
        T_LStringW alt = view.GetOrgKurzbezeichnung();
        view.SetContentChanged();
        model.SetChanged(new IMvcMsg(L"PROFIL"));
        model.TauscheProfil_MapSerRahmenSystemen(alt, neu);
    }
    model.SetChanged(new IMvcMsg(kALU_KopfNeu));
}

inline T_ID ComboId(const T_ComboBox* box) {
    return box && box->GetCurrent() >= 0 ? T_ID(box->GetCurrentData()) : T_ID();
}

// Shows a picture kept as a blob: the viewer is given a file in the user's private temporary
// folder, named after the content, so that one picture is written once.
inline void ZeigeBildBlob(T_PictureViewer* viewer, const X_Blob& blob) {
    if (!viewer) return;
    if (blob.empty()) {
        viewer->SetPicture(T_LStringW());
        return;
    }
    IPath6Svc* svc = T_ProviderServer::Get().GetService(L"IPath6Svc");
    T_LStringW folder = svc ? svc->GetTempPath() : T_LStringW();
    // Without the private folder there is no picture: never a file in the current folder.
    if (folder.empty()) {
        viewer->SetPicture(T_LStringW());
        return;
    }
    std::string content(blob.begin(), blob.end());
    std::filesystem::path file = std::filesystem::path(folder.ToUtf8()) /
                                 ("profilbild_" + std::to_string(std::hash<std::string>()(content)) + ".png");
    std::error_code ec;
    std::string why;
    // Written whole or not at all, so a file of that name is always a whole picture.
    if (!std::filesystem::exists(file, ec) && !ALU_ReplaceFile(file, content, why)) {
        viewer->SetPicture(T_LStringW());
        return;
    }
    viewer->SetPicture(T_LStringW::FromUtf8(file.string()));
}

// The picture a tab holds after a sketch edit, given the sketch the editor started from, the
// picture it gave back and the one the tab held: the editor's where it is another than the
// sketch's own (a picture changed there), else the tab's, so that a sketch confirmed as it came
// or one without a picture leaves the profile's.
inline X_Blob BildNachSkizze(const X_Blob& skizze, const X_Blob& bearbeitet, const X_Blob& gehalten) {
    if (bearbeitet.empty()) return gehalten;
    T_ALU_Vorlage3D vorher;
    T_Error ignoriert;
    if (T_ALU_Vorlage3D::FromJson(std::string(skizze.begin(), skizze.end()), vorher, ignoriert) && vorher.bild == bearbeitet)
        return gehalten;
    return bearbeitet;
}

inline T_LStringW Sprache() { return TGetSettings().GetLanguage(); }

inline void SetzeEdit(T_Edit* e, const T_LStringW& text) {
    if (e) e->SetText(text);
}
inline T_LStringW EditText(const T_Edit* e) { return e ? e->GetText() : T_LStringW(); }
// Read as the field's validator reads it ("1,0" is 1), so that what the field accepts is stored.
inline int EditInt(const T_Edit* e) {
    double v = 0;
    return ALU_ReadNumber(e, v) ? static_cast<int>(std::lround(v)) : 0;
}

}  // namespace ALU_Profil
