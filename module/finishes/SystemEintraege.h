#pragma once
#include "platform/business/finishes/SystemEintraege.h"
#include "platform/business/tools/Tools.h"
#include "platform/kit/ListDialog.h"
#include "platform/kit/RecordDialog.h"

// The catalogue of system colours and those of the system entries by kind: one list dialog with
// new, edit and delete each, and the edit dialog of one element.
class T_Pac_SystemFarbeListe : public T_ALU_ListDialog<T_Uc_ALU_SystemFarbe, T_Pac_Model_SystemFarbe> {
    PX_CLASS(T_Pac_SystemFarbeListe)
public:
    T_Pac_SystemFarbeListe(T_PacRunMode* mode, T_Pac_Basis* parent);
};

class T_Pac_SystemVorPalListe : public T_ALU_ListDialog<T_Uc_ALU_SystemVorPalOb, T_Pac_Model_SystemVorPalOb> {
    PX_CLASS(T_Pac_SystemVorPalListe)
public:
    T_Pac_SystemVorPalListe(T_PacRunMode* mode, T_Pac_Basis* parent, const T_LStringW& boClassName);
};

// The edit dialogs' view: the base key is a key as the short name is (no control characters,
// 20 at most).
template <class M> class T_ALU_SystemEintragView : public T_ALU_RecordView<M> {
    PX_CLASS(T_ALU_SystemEintragView)
public:
    using T_ALU_RecordView<M>::T_ALU_RecordView;
    bool Create() override { return T_ALU_RecordView<M>::Create() && RegisterValidators(); }
    bool RegisterValidators();
};

// The edit dialogs on the list's current item.
class T_Pac_SystemFarbeEdit
    : public T_ALU_RecordDialog<T_Uc_ALU_SystemFarbe, T_Pac_Model_SystemFarbe, T_ALU_SystemEintragView<T_Pac_Model_SystemFarbe>> {
    PX_CLASS(T_Pac_SystemFarbeEdit)
public:
    T_Pac_SystemFarbeEdit(T_PacRunMode* mode, T_Pac_Basis* parent, T_Pac_Model_SystemFarbe& model);
};

class T_Pac_SystemVorPalEdit
    : public T_ALU_RecordDialog<T_Uc_ALU_SystemVorPalOb, T_Pac_Model_SystemVorPalOb, T_ALU_SystemEintragView<T_Pac_Model_SystemVorPalOb>> {
    PX_CLASS(T_Pac_SystemVorPalEdit)
public:
    T_Pac_SystemVorPalEdit(T_PacRunMode* mode, T_Pac_Basis* parent, T_Pac_Model_SystemVorPalOb& model);
};

using T_Pac_View_SystemFarbeListe = T_ALU_ListDialogView<T_Pac_Model_SystemFarbe>;
using T_Pac_Ctrl_SystemFarbeListe = T_ALU_Ctrl<T_Pac_Model_SystemFarbe, T_Uc_ALU_SystemFarbe>;
using T_Pac_Ctrl_SystemVorPalListe = T_ALU_Ctrl<T_Pac_Model_SystemVorPalOb, T_Uc_ALU_SystemVorPalOb>;
using T_Pac_View_SystemVorPalListe = T_ALU_ListDialogView<T_Pac_Model_SystemVorPalOb>;
using T_Pac_View_SystemFarbeEdit = T_ALU_SystemEintragView<T_Pac_Model_SystemFarbe>;
using T_Pac_Ctrl_SystemFarbeEdit = T_ALU_RecordCtrl<T_Pac_Model_SystemFarbe>;
using T_Pac_View_SystemVorPalEdit = T_ALU_SystemEintragView<T_Pac_Model_SystemVorPalOb>;
using T_Pac_Ctrl_SystemVorPalEdit = T_ALU_RecordCtrl<T_Pac_Model_SystemVorPalOb>;
