#pragma once
#include "platform/runtime/ClassIdentity.h"
#include <chrono>
#include <memory>

// A regular expression over wide strings (PCRE2, 32-bit code units). Patterns come from users,
// so nothing may crash or hang: a pattern that does not compile is matched as literal text, and
// every match runs under a step limit. A pattern that once exhausts the limit is from then on
// matched as literal text too, so one pathological pattern costs at most one limited run.
// One object serves one thread at a time (it keeps its match data).
class T_RegExp {
    PX_CLASS_PLAIN(T_RegExp)
public:
    // caseSensitive false folds case (Unicode rules); search true finds the pattern anywhere in
    // the text, false asks the whole text to match.
    explicit T_RegExp(const T_LStringW& pattern, bool caseSensitive = false, bool search = true);
    ~T_RegExp();
    T_RegExp(const T_RegExp& other);
    T_RegExp& operator=(const T_RegExp& other);

    // Position of the first match, or a negative value: -1 no match (also for text the engine
    // refuses, such as invalid code points).
    int Match(const T_LStringW& text) const;
    bool IsMatch(const T_LStringW& text) const { return Match(text) >= 0; }

    const T_LStringW& GetPattern() const { return m_pattern; }
    bool IsEmpty() const { return m_pattern.empty(); }
    // The pattern did not compile, or exhausted the limit: it is matched as literal text.
    bool IsLiteral() const;

    // Steps one match may take before it is given up.
    static constexpr unsigned kMatchLimit = 20000;
    static constexpr unsigned kDepthLimit = 2000;

    // A budget for many matches, such as the rows of one list: once the matches together have
    // taken longer, the pattern is matched as literal text from then on. Each single match stays
    // under the step limit, so the budget is overrun by about one match (the time is taken on a
    // coarse clock: a tick of a few milliseconds, summed over many matches).
    void SetBudget(std::chrono::milliseconds total);
    // The budget ran out (the pattern is literal since).
    bool IsBudgetExhausted() const { return m_budgetExhausted; }
    // What one filling of a chooser list may spend on matching its rows.
    static constexpr std::chrono::milliseconds kFillBudget{250};

private:
    struct Impl;
    void Compile(bool literal) const;
    T_LStringW m_pattern;
    bool m_caseSensitive;
    bool m_search;
    mutable std::unique_ptr<Impl> m_impl;
    std::chrono::nanoseconds m_budget{0};  // zero: no budget
    mutable std::chrono::nanoseconds m_spent{0};
    mutable bool m_budgetExhausted = false;
};
