#pragma once
#include "platform/business/common/ModelParts.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/data/RecordStore.h"
#include "platform/framework/Settings.h"
#include "platform/widgets/MultiLanguageText.h"

// The print text of the record R of id in the program's language taken from one of its texts
// (text: the record's text to take), the other languages' texts kept; needs the exclusive access,
// one transaction.
template <class R, class Text> bool ALU_DruckTextAus(IWorkSpace* ws, const T_ID& id, T_Error& err, Text text) {
    if (!ws) {
        err.AddTailErrKey(L"TDI32_NO_WORKSPACE");
        return false;
    }
    if (!ALU_CheckWriteAccess(err)) return false;
    return ALU_InTransaction(*ws, err, [&](IWorkSpace& w, T_Error& e) {
        auto r = T_RecordStore::LoadAs<R>(w, id, e);
        if (!r) {
            if (!e.HasErrors()) e.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
            return false;
        }
        T_MultiLanguageRTFText druck(2);
        druck.SetFromMultiLanguageText(r->GetDruckText());
        druck.SetText(TGetSettings().GetLanguage(), text(*r));
        r->SetDruckText(druck.ToBlob());
        return T_RecordStore::Update(w, *r, e);
    });
}
