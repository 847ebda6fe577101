#pragma once
#include "platform/data/BusinessObject.h"
#include "platform/framework/BackgroundJob.h"
#include "platform/kit/Named.h"
#include "platform/runtime/Containers.h"
#include <functional>
#include <memory>
#include <vector>

// One entry of the copy map: the source row and its copy (owned by the entry).
struct TST_IStorable_Struct {
    T_VelmarBOBase* source = nullptr;
    std::unique_ptr<T_VelmarBOBase> copy;
};
using TST_CopyMap = T_KeyValue_Map<T_ID, TST_IStorable_Struct>;

// A node of the copy tree: a source row (none for the grouping root) and its parent.
// Nodes never own their business objects.
class TST_SaveAsComp {
    PX_CLASS_ROOT(TST_SaveAsComp)
public:
    TST_SaveAsComp() = default;
    TST_SaveAsComp(TST_SaveAsComp* parent, T_VelmarBOBase* bo) : m_bo(bo), m_parent(parent) {}
    virtual ~TST_SaveAsComp() = default;
    // Takes the child over (containers); the others ignore it. Always true.
    virtual bool AddInArray(TST_SaveAsComp* child);
    // Copies this node's row into the map unless its key is there already.
    virtual void LoadAndCopyAlleBO(TST_CopyMap& map);
    T_VelmarBOBase* GetBO() const { return m_bo; }
    TST_SaveAsComp* GetParent() const { return m_parent; }
    // Diagnostic walk: asks each row for its texts; shows and changes nothing.
    virtual void DumpAnzeigen();
private:
    T_VelmarBOBase* m_bo = nullptr;
    TST_SaveAsComp* m_parent = nullptr;
};

class TST_SaveAsCompContainer : public TST_SaveAsComp {
    PX_CLASS(TST_SaveAsCompContainer)
public:
    using TST_SaveAsComp::TST_SaveAsComp;
    bool AddInArray(TST_SaveAsComp* child) override;
    void LoadAndCopyAlleBO(TST_CopyMap& map) override;
    void DumpAnzeigen() override;
    const std::vector<std::unique_ptr<TST_SaveAsComp>>& GetChildren() const { return m_children; }
    // Appends a container for bo below this node and returns it.
    TST_SaveAsCompContainer* AddContainer(T_VelmarBOBase* bo);
private:
    std::vector<std::unique_ptr<TST_SaveAsComp>> m_children;
};

PX_NAMED(TST_SaveAsCompItem, TST_SaveAsComp);

// The copy protocol the series and coater copies share, run as a background job: in one
// transaction, build the tree, copy every distinct row once, give every copy a new key, point
// every reference to a copied row at its copy, insert all copies; commit, or roll back on the
// first failure so that nothing of the copy remains.
class T_ALU_SaveAsCopy {
public:
    struct Steps {
        // Fills the root with the source rows (the sources must outlive the copy); ws is the
        // job's, inside its transaction, on its worker.
        std::function<bool(IWorkSpace& ws, TST_SaveAsCompContainer& root, T_Error& err)> buildTree;
        // Adjusts the copies before they get their keys (the owner copy takes the new name).
        std::function<void(TST_CopyMap& map)> prepareCopies;
        int buckets = 20;
    };
    using KeyMap = std::unordered_map<T_ID, T_ID>;
    // The copy as items of a background job (tree and copies, new keys and references, inserts)
    // behind the write-access check. The map returned holds source key -> copy key once the
    // items have run.
    static std::shared_ptr<const KeyMap> AddTo(T_BackgroundJob& job, const Steps& steps);
    // Runs the copy on the calling thread in a transaction of its own.
    // keys (optional) receives source key -> copy key when the copy succeeded.
    static bool Run(IWorkSpace& ws, const Steps& steps, KeyMap* keys, T_Error& err);
};
