/*
 * Links each thread's scopes through m_outer, so they must end in reverse order; an inner scope
 * with an empty function hides the outer one.
 */
#include "platform/data/StatementStop.h"

namespace {
thread_local T_StatementStop* t_innermost = nullptr;
}

T_StatementStop::T_StatementStop(std::function<bool()> stop) : m_stop(std::move(stop)), m_outer(t_innermost) { t_innermost = this; }

T_StatementStop::~T_StatementStop() { t_innermost = m_outer; }

bool T_StatementStop::Active() { return t_innermost && t_innermost->m_stop; }

bool T_StatementStop::Stopped() { return Active() && t_innermost->m_stop(); }
