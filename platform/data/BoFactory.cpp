/*
 * Registers the tables first and installs the key source only when that succeeded.
 */
#include "platform/data/BoFactory.h"
#include "platform/data/SchemaRegistry.h"

T_ALUBoFactory& T_ALUBoFactory::GetBoFactory() {
    static T_ALUBoFactory factory;
    return factory;
}

bool T_ALUBoFactory::RegistriereDbTabellen(IWorkSpace& ws, T_Error& err, bool foundComplete) {
    if (!T_SchemaRegistry::RegisterTables(ws, AllTableDefs(), err, foundComplete)) return false;
    auto source = std::make_unique<T_DbKidSource>(ws);
    T_KidFactory::SetSource(source.get());
    // Frees the former source only now, when T_KidFactory already points to the new one.
    m_kidSource = std::move(source);
    return true;
}

void T_ALUBoFactory::Release() {
    // A source installed by someone else stays.
    if (m_kidSource && T_KidFactory::GetSource() == m_kidSource.get()) T_KidFactory::SetSource(nullptr);
    m_kidSource.reset();
}
