#pragma once

// The name rules of the desktop: the game's own initial (scoring/name_initial.h) and QtCore's
// normalisation and collation in the user's language.

#include "name_rules.h"

#include <QCollator>

namespace astrodrift {

class QtNameRules final : public NameRules
{
public:
    QtNameRules();

    std::optional<std::string> Initial(std::string_view name) const override;
    std::string StudentKey(std::string_view name) const override;
    int CompareNames(std::string_view a, std::string_view b) const override;
    const TextRules &Text() const override;

private:
    QCollator collator_;
};

} // namespace astrodrift
