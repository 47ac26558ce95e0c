#pragma once

// The windows by their template ids (each window's object name), and the help panels by
// theirs (a page's "help:<panel>" link): the menus, the dialogs, the help table and the
// help pages name them from here.

enum WindowId {
    CalculatorWindowId = 1000,
    SymbolEditorId = 1100,  // shared by both editors
    ProductInfoId = 1200,
    OptionsDialogId = 1400,
    PlotWindowId = 1500,
};

enum HelpPanel {
    IntroductionPanel = 1001,  // the calculator window's extended help
    InputLinePanel = 2001,
    SymbolsPanel = 3001,
    VariablesEditorPanel = 3101,
    FunctionsEditorPanel = 3102,
    DisplayModesPanel = 4011,
    PrecisionPanel = 4012,
    AngleUnitsPanel = 4013,
    BasesPanel = 4014,
    SaveSettingsPanel = 4019,
    SymbolFilesPanel = 4020,
    ViewPanel = 4021,  // zoom and contrast
    PlotPanel = 4030,
    OptionsPanel = 4100,
    ProductInfoPanel = 6001,
};
