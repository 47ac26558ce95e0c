#include "app/process.h"
#include "app/startup_sequence.h"
#include "storage/input_history.h"
#include "storage/profile_records.h"
#include "ui/calc_window.h"

// After the Options dialog's OK: the record, the history file, the signs and the syntax, and
// the answer in its new signs.
void CalcWindow::optionsChanged() {
    saveOptions();
    // The file is read once a run: loading it again at a later OK would add its lines twice.
    // A file deleted by an earlier OK is missing then, and memory already holds its lines.
    if (!options.persistentInputHistory)
        deleteInputHistoryFile();
    else if (!inputHistoryLoaded)
        loadInputHistory();
    applyConventionsAndSyntax();
    showConventionCaptions();
    // An error text and "<No More Results>" have no answer to show again.
    if (resultShown_ && !errorShown_ && !noMoreResults_) {
        endPeek();
        redisplayAnswer();
    }
}
