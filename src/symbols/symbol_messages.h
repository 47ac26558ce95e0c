#pragma once

// Ids of the message table that the user-symbol operations report.
enum SymbolMessage : int {
    NoMessage = 0,
    SymbolNotUpdated = 1,
    VariableListExhausted = 2,
    FunctionListExhausted = 3,
    ImportOpenFailed = 8,
    ExportOpenFailed = 9,
    ExportWriteFailed = 10,
    ImportReadFailed = 11,
};
