// The main window and the About box driven by the user's input: clicks, keys and menu entries reach their steps.
