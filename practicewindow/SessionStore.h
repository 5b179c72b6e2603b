#pragma once

#include "practice/PracticeSession.h"

#include <QString>
#include <optional>
#include <string>

// What the practice window keeps between runs, in the program's data folder
// (QStandardPaths::AppDataLocation): the session so far, and the exercise that was left
// unfinished when the window closed, to be resumed.
class TSessionStore {
public:
    struct TLeft {
        std::string Exercise;
        // 0 for the learner's own text.
        int Level = 0;
    };

    // The session kept; an empty one when none is kept or the file is damaged.
    [[nodiscard]] static TPracticeSession Session();
    // The exercise left; none when none is, or when it is not a well-formed text of a level.
    [[nodiscard]] static std::optional<TLeft> Left();
    // False when the folder or a file cannot be written; what was kept then stays.
    static bool Keep(const TPracticeSession& session, const std::optional<TLeft>& left);

private:
    [[nodiscard]] static QString Folder();
};
