#pragma once

class ProductInfoDialog;

// The splash of start-up: the product information box in its splash role, from the start
// of the shell until the window is ready. There is at most one; it is a top-level window
// like any other, found among them, so no pointer outlives it.

// Makes and shows the splash unless "/nosplash" was given.
void openSplash();
// A progress text for the splash; nothing when there is none.
void showSplashText(const char* text);
// Start-up is complete: the splash closes and goes.
void closeSplash();
// The splash while it is up, else nullptr.
ProductInfoDialog* splashWindow();
