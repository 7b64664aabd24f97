// The EASE window driven by the user's input: clicks, keys and focus reach their steps.
