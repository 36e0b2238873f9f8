#pragma once

#include "browser_text_rules.h"
#include "checker/name_rules.h"

namespace astrodrift {

// The browser's answers to the class sheet's questions about names: the score code's rules on
// the browser's character data, and its collator for the order of names in the reader's
// language.
class BrowserNameRules final : public NameRules
{
public:
    std::optional<std::string> Initial(std::string_view name) const override;
    std::string StudentKey(std::string_view name) const override;
    int CompareNames(std::string_view a, std::string_view b) const override;
    const TextRules &Text() const override { return text_; }

private:
    BrowserTextRules text_;
};

} // namespace astrodrift
