/*
 * Copies a tree of database rows under new keys. The caller's step builds the tree, the tree fills
 * a map from old key to source and copy, the copies get fresh keys and have their references
 * remapped, and then they are inserted. AddTo queues this as three items of a background job that
 * share one state; Run does the same work at once in the calling thread's flow. The order is
 * fixed, since remapping needs all new keys and the insert needs remapped copies.
 */
#include "module/shell/SaveAsCopyTree.h"
#include "platform/data/DbKidSource.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Resource.h"

bool TST_SaveAsComp::AddInArray(TST_SaveAsComp* child) {
    // A leaf takes no children; the caller keeps ownership of what it handed in.
    (void)child;
    return true;
}

// A node without a row adds nothing. A row that several nodes refer to is copied once, because the
// map is keyed by the old key and the first visit wins.
void TST_SaveAsComp::LoadAndCopyAlleBO(TST_CopyMap& map) {
    if (!m_bo) return;
    T_ID id = m_bo->GetKid();
    if (map.count(id)) return;
    TST_IStorable_Struct& entry = map[id];
    entry.source = m_bo;
    entry.copy = m_bo->CreateObjCopy();
}

void TST_SaveAsComp::DumpAnzeigen() {
    if (!m_bo) return;
    T_LStringW a, b;
    m_bo->GetDescription(a, b);
}

bool TST_SaveAsCompContainer::AddInArray(TST_SaveAsComp* child) {
    // A null child is skipped and still answered with true.
    if (child) m_children.emplace_back(child);
    return true;
}

void TST_SaveAsCompContainer::LoadAndCopyAlleBO(TST_CopyMap& map) {
    // The node's own row comes before its children, which are visited even if that row is already
    // in the map.
    TST_SaveAsComp::LoadAndCopyAlleBO(map);
    for (auto& c : m_children) c->LoadAndCopyAlleBO(map);
}

void TST_SaveAsCompContainer::DumpAnzeigen() {
    TST_SaveAsComp::DumpAnzeigen();
    for (auto& c : m_children) c->DumpAnzeigen();
}

// Returns the new node, so the caller can go on adding below it.
TST_SaveAsCompContainer* TST_SaveAsCompContainer::AddContainer(T_VelmarBOBase* bo) {
    auto* node = new TST_SaveAsCompContainer(this, bo);
    AddInArray(node);
    return node;
}

namespace {
bool CreateAndSwapNeueKID(TST_CopyMap& map, std::unordered_map<T_ID, T_ID>& newKeys, T_Error& err) {
    T_TSTUserSettings& us = T_TSTUserSettings::GetUserSettings();
    T_LStringW copied = TGetResource().GetText(L"TST_DATEN_KOPIERT");
    us.ReportProgress_CheckAbort(copied);
    // Three rounds over the map: with 5 rows the bar has 15 steps, 5 for the new keys, 5 in one
    // jump for the swap and 5 for the references.
    us.SetzeAnzahlProgressStep(static_cast<int>(map.size()) * 3);
    newKeys.reserve(map.size());
    for (auto& [oldId, entry] : map) {
        us.ReportProgress_CheckAbort(copied);
        T_ID fresh = ALU_NewKid(err);
        // Without a new key the whole step fails, before any reference has been changed.
        if (fresh.IsNull()) return false;
        entry.copy->SetKid(fresh);
        newKeys[oldId] = fresh;
    }
    // The keys are swapped in one go: the bar moves by all of them at once.
    T_ProgressState::Get().ProgressBarSetStepSize(static_cast<int>(map.size()));
    if (!map.empty()) us.ReportProgress_CheckAbort(copied);
    T_ProgressState::Get().ProgressBarSetStepSize(1);
    // Every reference to a copied row points at its copy, owners or not; rows that were not
    // copied (profiles, codes) keep their keys.
    for (auto& [oldId, entry] : map) {
        us.ReportProgress_CheckAbort(copied);
        // Needs a loop of its own: a row may refer to one that comes later in the map, whose new
        // key is known only once the first loop is through.
        entry.copy->RemapReferences(newKeys);
    }
    return true;
}

bool InsertNeueBOinDB(IWorkSpace& ws, TST_CopyMap& map, T_Error& err) {
    T_TSTUserSettings& us = T_TSTUserSettings::GetUserSettings();
    us.SetzeAnzahlProgressStep(static_cast<int>(map.size()));
    const T_LStringW text(L"In Datenbank einfügen");
    for (auto& [oldId, entry] : map) {
        us.ReportProgress_CheckAbort(text);
        // Stops at the first row that cannot be inserted.
        if (!entry.copy->InsertBase(ws, err)) return false;
    }
    return true;
}
}  // namespace

namespace {
// What the three job items hand on to each other. It is held by shared pointer, because the items
// run after AddTo has returned.
struct T_CopyState {
    T_ALU_SaveAsCopy::Steps steps;
    TST_SaveAsCompContainer root;
    TST_CopyMap map;
    T_ALU_SaveAsCopy::KeyMap newKeys;
};
}  // namespace

std::shared_ptr<const T_ALU_SaveAsCopy::KeyMap> T_ALU_SaveAsCopy::AddTo(T_BackgroundJob& job, const Steps& steps) {
    auto state = std::make_shared<T_CopyState>();
    state->steps = steps;
    auto before = job.prepare;
    // Keeps a preparation the job already has: it runs first, and the write access is checked only
    // if it succeeds. It is captured by value, as job.prepare is overwritten here.
    job.prepare = [before](T_JobStep& step) {
        return (!before || before(step)) && ALU_CheckWriteAccess(step.Errors());
    };
    const T_LStringW copied = TGetResource().GetText(L"TST_DATEN_KOPIERT");
    job.items.push_back({copied, [state](T_JobStep& step) {
        // A missing buildTree fails the step just as a failing one does.
        if (!state->steps.buildTree || !state->steps.buildTree(step.WorkSpace(), state->root, step.Errors())) return false;
        state->map.InitHashTable(static_cast<size_t>(state->steps.buckets), false);
        state->root.LoadAndCopyAlleBO(state->map);
        // The caller can adjust the copies here, while the map still has just the old keys and no
        // new ones have been assigned.
        if (state->steps.prepareCopies) state->steps.prepareCopies(state->map);
        return true;
    }});
    job.items.push_back({copied, [state](T_JobStep& step) {
        return CreateAndSwapNeueKID(state->map, state->newKeys, step.Errors());
    }});
    job.items.push_back({L"In Datenbank einfügen", [state](T_JobStep& step) {
        return InsertNeueBOinDB(step.WorkSpace(), state->map, step.Errors());
    }});
    // The returned pointer shares ownership of the whole state but points at the key map, which
    // stays empty until the second item has run.
    return std::shared_ptr<const KeyMap>(state, &state->newKeys);
}

bool T_ALU_SaveAsCopy::Run(IWorkSpace& ws, const Steps& steps, KeyMap* keys, T_Error& err) {
    T_BackgroundJob job;
    auto newKeys = AddTo(job, steps);
    T_JobResult res;
    bool ok = T_BackgroundJobRunner::RunHere(job, ws, &res);
    err.Append(res.errors);
    // The keys are handed out only after full success, while the errors are passed on in either
    // case.
    if (ok && keys) *keys = *newKeys;
    return ok;
}
