#pragma once
#include "platform/business/common/ModelParts.h"
#include "platform/runtime/Containers.h"
#include "platform/runtime/Id.h"
#include <functional>

// Asks whether the records of ids are to be deleted (the question key and its caption); true on
// yes. The question names, in two groups, what the delete takes along (the rows the records own
// and the rows bound to them, by kind and how many) and what stays and only loses its reference
// to them: the user learns it before, not after. Selected records that rows staying hold stay:
// the question names them with what holds them and names those that go, and on yes ids holds
// just those; when every one is held, the user is told so and nothing is asked.
bool ALU_FrageLoeschen(T_SList<T_ID>& ids, const wchar_t* frage, const wchar_t* titel);
// The same, the question first naming the records that go (namen: their names, one text).
bool ALU_FrageLoeschen(T_SList<T_ID>& ids, const wchar_t* frage, const wchar_t* titel, const T_LStringW& namen);
// Before a save that deletes rows the user took out of a list (umfang: what the write deletes,
// T_ModelParts::LoeschUmfang): when that reaches beyond what the rows own, the save asks first,
// in the delete question's two groups; true on yes, and without a question when it reaches no
// further. No: nothing is to be written, the page keeps its change.
bool ALU_FrageSpeichernLoeschen(const T_ALU_LoeschUmfang& umfang, const wchar_t* titel = nullptr);
// The question of a deletion in a list that the page writes at once (frage, titel): where that
// write reaches beyond the rows (umfang), the question names it in the delete question's two
// groups, and the write asks no more; true on yes.
bool ALU_FrageZeilenLoeschen(const wchar_t* frage, const wchar_t* titel, const T_ALU_LoeschUmfang& umfang);

// The save of a model whose write deletes rows taken out of its lists: what the write deletes
// (the model's GetLoeschUmfangAllg; false with the reasons in the model), the question where
// that reaches beyond the rows (none when gefragt: the deletion's own question named it), then
// the write. False when refused (the model's errors shown) or not wanted: nothing is written,
// the page keeps its change.
template <class M> bool ALU_SpeichernGefragt(M& model, const std::function<bool()>& schreibe, const wchar_t* titel, bool gefragt = false) {
    if (!gefragt) {
        T_ALU_LoeschUmfang umfang;
        if (!model.GetLoeschUmfangAllg(umfang)) {
            model.ShowErrors();
            return false;
        }
        if (!ALU_FrageSpeichernLoeschen(umfang, titel)) return false;
    }
    if (!schreibe()) {
        model.ShowErrors();
        return false;
    }
    return true;
}
