#pragma once
#include "platform/runtime/ClassIdentity.h"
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

private:
    struct Impl;
    void Compile(bool literal) const;
    T_LStringW m_pattern;
    bool m_caseSensitive;
    bool m_search;
    mutable std::unique_ptr<Impl> m_impl;
};
