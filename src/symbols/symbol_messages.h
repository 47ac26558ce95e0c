#pragma once

// Ids of the message table that the user-symbol operations report.
enum SymbolMessage : int {
    NoMessage = 0,
    SymbolNotUpdated = 1,
    VariableSpaceExhausted = 2,
    FunctionSpaceExhausted = 3,
    ImportOpenFailed = 8,
    ExportOpenFailed = 9,
    ExportAborted = 10,
    ImportAborted = 11,
};
