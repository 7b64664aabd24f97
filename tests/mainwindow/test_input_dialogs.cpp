// The file, folders, interface-text and stop windows and the message boxes driven by the user's input.
