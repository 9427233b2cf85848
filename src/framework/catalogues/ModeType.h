#pragma once

// A theme. Saved records hold its number; those below 20 belong to other editions of the game.
enum class ModeType {
    ARVELO,
    BRELLIN,
    CALDUNE,
    DOVRIN,
    ELMARA,
    FENNOCK,
    GLISSEN,
    HOLVETH,
    ISKAVO,
    JUNDRA,
    KELMORE,
    LUVANE,
    MOSSAVEL,
    NIMBRA,
    OSKELL,
    PERRIVO,
    QUENDLE,
    RULVANE,
    SORVIK,
    TAMBRELL,
    TOLVANE = 20,
    MIRRET = 21,
};
