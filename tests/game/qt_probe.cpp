// Compiled with the game session's own build settings only, to show that the session and what
// it uses (the score code's rules among them) cannot use Qt.
#include "game/game_session.h"
#include "scoring/name_rules.h"

#ifdef ASTRODRIFT_PROBE_QT
#include <QObject>
#endif

astrodrift::GamePhase ProbePhase(const astrodrift::GameSession &session)
{
    return session.Phase();
}
